#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/entry_points.h"
#include "engine/core/event.h"
#include "engine/core/task.h"

namespace kivo {

/// Something to do once the screen whose identifier is `location` is current.
class IGameQueueAction : public engine::IDisposable,
                         public engine::Owner,
                         public std::enable_shared_from_this<IGameQueueAction> {
public:
    virtual void Execute() = 0;
    /// Lets the queue go on. A second call reaches nobody.
    virtual void Complete() = 0;

    IGameQueueAction& SetState(std::any value);
    IGameQueueAction& SetDelay(float time);
    IGameQueueAction& SetDependActions(std::vector<std::string> actionIds);

    std::string actionId;
    /// It waits while any action with one of these identifiers is queued or running.
    std::vector<std::string> dependActions;
    std::string location;
    std::any state;
    /// Unscaled seconds between Execute and the start.
    float delay = -1;
    bool isExecuting = false;

    engine::Event<IGameQueueAction&> OnExecute;
    engine::Event<IGameQueueAction&> OnStart;
    engine::Event<IGameQueueAction&> OnComplete;
};

using QueueActionPtr = std::shared_ptr<IGameQueueAction>;

/// An action that does nothing but tell its listeners, and runs until someone completes it.
class BaseQueueAction : public IGameQueueAction {
public:
    BaseQueueAction(std::string id, std::string where);

    void Execute() override;
    void Complete() override;
    void Dispose() override;

protected:
    /// Tells the OnStart listeners; a subclass does its work after that.
    virtual void Action() { OnStart(*this); }

private:
    engine::Task<> ActAfterDelay();
};

}  // namespace kivo
