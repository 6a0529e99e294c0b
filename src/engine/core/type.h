#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "engine/core/type_id.h"

namespace engine {

struct Type;

/// Types refer to each other lazily, as a type can contain itself.
using TypeGetter = const Type& (*)();

/// A value of a type known only at run time. It owns nothing.
struct Ref {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    /// The whole object, for a value seen through a polymorphic base. Unchanged if its class is unknown.
    Ref MostDerived() const;
    /// Null unless the value is a T or derives from it.
    template <class T>
    T* As() const;
};

/// A shared object of a type known only at run time.
struct Instance {
    const Type* type = nullptr;
    std::shared_ptr<void> object;

    explicit operator bool() const { return object != nullptr; }
    Ref GetRef() const { return {type, object.get()}; }
    /// The object's `id` part, or null if it has none.
    std::shared_ptr<void> As(TypeId id) const;
    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(As(TypeId::Of<T>()));
    }
};

/// Supplies constructor arguments. The pointers it returns point at the type asked for.
class ArgumentSource {
public:
    virtual std::shared_ptr<void> Get(TypeId id) = 0;
    virtual std::vector<std::shared_ptr<void>> GetAll(TypeId id) = 0;

protected:
    ~ArgumentSource() = default;
};

struct Field {
    std::string_view name;
    TypeGetter type = nullptr;
    TypeId declaredIn;
    /// From the address of a `declaredIn` to the field's.
    void* (*access)(void* object) = nullptr;

    /// The field within `object`, which is a `declaredIn` or derives from it.
    Ref Of(Ref object) const;
};

struct Enumerator {
    std::string_view name;
    std::int64_t value = 0;
};

/// What is known of a type at run time; TypeOf<T>() makes it. An operation that does not apply is null.
struct Type {
    struct Base {
        const Type* type;
        void* (*cast)(void* derived);
    };

    TypeId id;
    TypeKind kind = TypeKind::Object;
    std::size_t size = 0;
    bool isAbstract = false;
    std::vector<Base> bases;
    /// The bases' fields first, then the type's own.
    std::vector<Field> fields;
    std::vector<Enumerator> enumerators;
    std::vector<std::any> attributes;
    /// What a container, optional, pointer or reactive value holds, and a map's keys.
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    /// What a handle or an injected member points at.
    TypeId target;

    std::shared_ptr<void> (*create)() = nullptr;
    /// Calls the constructor with the fewest parameters, taking them from `arguments`.
    std::shared_ptr<void> (*construct)(ArgumentSource& arguments) = nullptr;
    void (*copy)(const void* from, void* to) = nullptr;
    Ref (*mostDerived)(void* object) = nullptr;
    Owner* (*asOwner)(void* object) = nullptr;

    // Bool, Integer and Enum. `setInteger` refuses a number that does not fit.
    std::int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, std::int64_t number) = nullptr;
    // Text; colours can be parsed too.
    std::string (*toText)(const void* value) = nullptr;
    bool (*parse)(void* value, std::string_view text) = nullptr;
    // Optional, Pointer and Reactive: the held value, or null.
    void* (*get)(void* holder) = nullptr;
    // Optional, Pointer, Reactive, List and Map. A pointer shares `element`; the others move from it.
    void (*put)(void* holder, const void* key, const std::shared_ptr<void>& element) = nullptr;
    // Optional, Pointer, List and Map.
    void (*clear)(void* holder) = nullptr;
    // List and Map. A list's keys are null.
    void (*forEach)(void* container, const std::function<void(void* key, void* element)>& visit) = nullptr;

    std::string_view Name() const { return id.Name(); }
    /// The outermost namespace: the layer that declares the type.
    std::string_view Module() const;
    /// By the house rule that an interface's name is "I" and a capital.
    bool IsInterface() const;

    /// Whether this type is `other` or derives from it.
    bool Is(TypeId other) const;
    template <class T>
    bool Is() const {
        return Is(TypeId::Of<T>());
    }
    /// The address of the `to` part of `object`, or null.
    void* Cast(void* object, TypeId to) const;

    /// A default-constructed object. Throws if the type has no such constructor.
    Instance Create() const;
    const Field* FindField(std::string_view name) const;

    /// The class marker of kind A, the bases' included.
    template <class A>
    const A* FindAttribute() const {
        return std::any_cast<A>(FindAttribute(typeid(A)));
    }

private:
    const std::any* FindAttribute(const std::type_info& kind) const;
};

template <class T>
T* Ref::As() const {
    return address ? static_cast<T*>(type->Cast(address, TypeId::Of<T>())) : nullptr;
}

/// The description of a run-time class, if TypeOf has ever been asked for it (as registering a type does).
const Type* FindType(const std::type_info& info);

namespace detail {

/// Keeps `type` for the rest of the process and lets FindType find it.
const Type& Publish(const std::type_info& info, Type type);

}  // namespace detail

}  // namespace engine
