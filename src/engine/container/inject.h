#pragma once

#include <memory>

#include "engine/core/describe.h"
#include "engine/core/errors.h"
#include "engine/core/type_id.h"

namespace engine {

/// An Inject of no particular type.
class AnyInject {
public:
    void Bind(const std::shared_ptr<void>& service) {
        service_ = service;
        address_ = service.get();
    }
    /// False before injection, and once the service is gone.
    explicit operator bool() const { return !service_.expired(); }

protected:
    std::weak_ptr<void> service_;
    void* address_ = nullptr;
};

/// A described member that a container fills. It does not keep the service alive; using a dead one throws.
template <class T>
class Inject : public AnyInject {
public:
    using Element = T;
    static constexpr TypeKind kTypeKind = TypeKind::Injected;

    T& operator*() const {
        if (!*this) throw InvalidOperationError("{} is not injected", TypeId::Of<T>().Name());
        return *static_cast<T*>(address_);
    }
    T* operator->() const { return &**this; }
};

}  // namespace engine
