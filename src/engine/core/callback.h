#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/type_id.h"

namespace engine {

/// What all callbacks share, whatever their arguments: an owner and an identity.
class AnyCallback {
public:
    /// False when empty, and once the owner has died.
    explicit operator bool() const { return target_ && target_->owner.IsAlive(); }
    /// Method callbacks are equal by (object, method); any other equals only its own copies.
    bool operator==(const AnyCallback& other) const {
        return target_ == other.target_ || (target_ && other.target_ && target_->IsSame(*other.target_));
    }
    /// The method's type as text, for messages.
    std::string_view Signature() const { return target_ ? target_->signature.FullName() : ""; }

protected:
    struct Target {
        virtual ~Target() = default;
        virtual bool IsSame(const Target& other) const = 0;

        Lifetime owner;
        TypeId signature;
    };

    static Target* TargetOf(const AnyCallback& callback) { return callback.target_.get(); }

    std::shared_ptr<Target> target_;
};

/// A stored call that does nothing once its owner has died. Cheap to copy.
///
///     button->onClick.Add({this, &Gate::Open});
///     button->onClick.Add({this, [this, index] { Select(index); }});
///
/// The method or function takes either all of the arguments or none, and its result is dropped.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> Object, class Class, class Method>
        requires std::invocable<Method Class::*, Object*, Args...> || std::invocable<Method Class::*, Object*>
    Callback(Object* object, Method Class::* method) {
        Bind(object->GetLifetime(), BoundMethod<Class, Method>{object, method});
        target_->signature = TypeId::Of<Method Class::*>();
    }

    template <class Function>
        requires std::invocable<Function&, Args...> || std::invocable<Function&>
    Callback(Lifetime owner, Function function) {
        Bind(std::move(owner), std::move(function));
    }

    void operator()(Args... args) const {
        // The copy survives a call that reassigns or destroys this callback.
        const AnyCallback self = *this;
        Deliver(self, args...);
    }

private:
    template <class...>
    friend class Event;

    struct Invocable : Target {
        virtual void Invoke(Args... args) = 0;
    };

    template <class Class, class Method>
    struct BoundMethod {
        using IsBoundMethod = void;

        template <class... Passed>
            requires std::invocable<Method Class::*, Class*, Passed...>
        void operator()(Passed&&... passed) const {
            (object->*method)(std::forward<Passed>(passed)...);
        }
        bool operator==(const BoundMethod&) const = default;

        Class* object;
        Method Class::* method;
    };

    template <class Function>
    struct Holder final : Invocable {
        explicit Holder(Function held) : function(std::move(held)) {}

        void Invoke([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Function&, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        }

        bool IsSame([[maybe_unused]] const Target& other) const override {
            if constexpr (requires { typename Function::IsBoundMethod; }) {
                // A new object at a dead one's address has another lifetime.
                const auto* holder = dynamic_cast<const Holder*>(&other);
                return holder && holder->function == function && holder->owner == this->owner;
            }
            return false;
        }

        Function function;
    };

    template <class Function>
    void Bind(Lifetime owner, Function function) {
        target_ = std::make_shared<Holder<Function>>(std::move(function));
        target_->owner = std::move(owner);
    }

    /// `callback` must be a copy of a Callback<Args...> and outlive the call.
    static void Deliver(const AnyCallback& callback, Args... args) {
        if (callback) static_cast<Invocable*>(TargetOf(callback))->Invoke(std::forward<Args>(args)...);
    }
};

}  // namespace engine
