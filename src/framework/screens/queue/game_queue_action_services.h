#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/injection/lifecycle.h"
#include "framework/screens/queue/queue_action.h"
#include "framework/screens/screen_presenter.h"

namespace kivo {

class IScreenManager;

/// Keeps a list of waiting actions for each screen identifier, and runs those of the current screen one at a
/// time. The lists survive scene changes.
class GameQueueActionServices final : public IInitializable, public engine::Owner {
public:
    using Actions = std::vector<QueueActionPtr>;

    explicit GameQueueActionServices(IScreenManager& screenManager) : screenManager_(screenManager) {}

    void Initialize() override;
    void OnStartAtLocation(const ScreenPresenterPtr& currentScreen);

    /// An index outside the list means its end. False if the action replaced a waiting one of the same id.
    bool Insert(const std::string& location, QueueActionPtr action, int index = -1);
    bool Append(const QueueActionPtr& action) { return Insert(action->location, action); }
    bool Append(const std::string& location, QueueActionPtr action) {
        return Insert(location, std::move(action));
    }
    /// Refuses the head of a list.
    bool Remove(const IGameQueueAction& action);
    void UpdateIndexInQueue(const QueueActionPtr& action, int index);

    bool CheckAllDependActionComplete(const IGameQueueAction& action) const;

private:
    engine::Task<> DequeueNextFrame(Actions* list);
    void Dequeue(Actions& list);
    void Run(const QueueActionPtr& action, Actions& list);

    IScreenManager& screenManager_;
    /// A list is never removed, so pointers to it stay good.
    std::map<std::string, Actions> queueActions_;
    /// Started, and so off their lists, but not complete.
    Actions running_;
    std::set<std::string> trackUnCompleteActions_;
    bool isDequeuing_ = false;
    std::string curLocation_;

    DESCRIBE(GameQueueActionServices, (IInitializable))
};

}  // namespace kivo
