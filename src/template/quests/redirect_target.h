#pragma once

#include <memory>

#include "engine/core/task.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"

namespace veyra {

/// Where the game takes the player to work on a quest: settings from the table, and a handler with the
/// services to act on them.
class IRedirectTarget {
public:
    class IHandler {
    public:
        virtual ~IHandler() = default;

        /// Throws for a target of another kind.
        virtual void SetRedirectTarget(const IRedirectTarget& target) = 0;
        virtual engine::Task<> Handle() = 0;
    };

    virtual ~IRedirectTarget() = default;
    virtual const engine::Type& GetTypeHandle() const = 0;
};

/// `TTarget` nests a `Handler`, whose constructor takes the services it needs.
template <class TTarget>
struct BaseRedirectTarget : IRedirectTarget {
    class BaseHandler : public IHandler {
    public:
        void SetRedirectTarget(const IRedirectTarget& target) final {
            target_ = &dynamic_cast<const TTarget&>(target);
        }

    protected:
        const TTarget* target_ = nullptr;

        DESCRIBE(BaseHandler, (IHandler))
    };

    const engine::Type& GetTypeHandle() const final { return engine::TypeOf<typename TTarget::Handler>(); }

    DESCRIBE(BaseRedirectTarget, (IRedirectTarget))
};

void RegisterRedirectTargets(engine::TypeRegistry& types);

}  // namespace veyra
