#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "engine/core/type_id.h"

namespace engine {

/// Something that lives in a scene: an object or a component. Its lifetime ends when it is destroyed.
class Entity : public Owner {
public:
    virtual ~Entity() { *self_ = nullptr; }

    bool IsDestroyed() const { return *self_ == nullptr; }

private:
    friend class AnyHandle;
    friend class World;

    std::shared_ptr<Entity*> self_ = std::make_shared<Entity*>(this);

    DESCRIBE(Entity, ())
};

/// A Handle of no particular type.
class AnyHandle {
public:
    AnyHandle() = default;
    explicit AnyHandle(const Entity* entity) : cell_(entity ? entity->self_ : nullptr) {}

    /// Null when empty or destroyed.
    Entity* GetEntity() const { return cell_ ? *cell_ : nullptr; }
    explicit operator bool() const { return GetEntity() != nullptr; }
    /// The target's lifetime; an ended one when there is none.
    Lifetime GetLifetime() const { return GetEntity(); }

    /// Handles to one entity stay equal, and hash alike, after its destruction.
    bool operator==(const AnyHandle&) const = default;
    std::size_t Hash() const { return std::hash<std::shared_ptr<Entity*>>()(cell_); }

protected:
    Entity& Require(TypeId type) const;

private:
    std::shared_ptr<Entity*> cell_;
};

/// A checked weak reference to a scene object or a component: using a dead one throws.
template <class T>
class Handle : public AnyHandle {
public:
    using Element = T;
    static constexpr TypeKind kTypeKind = TypeKind::Handle;

    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : AnyHandle(target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : AnyHandle(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Handle(const Handle<U>& other) : AnyHandle(other) {}

    /// Null when empty or destroyed.
    T* Get() const { return static_cast<T*>(GetEntity()); }
    T& operator*() const { return static_cast<T&>(Require(TypeId::Of<T>())); }
    T* operator->() const { return &**this; }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const { return handle.Hash(); }
};
