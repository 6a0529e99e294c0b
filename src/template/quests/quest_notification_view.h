#pragma once

#include <queue>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "template/quests/quest_controller.h"

namespace veyra {

/// A panel that slides in when a quest appears or is completed, one quest at a time. A tap on it opens the
/// quest popup.
class VeyraQuestNotificationView final : public engine::Component {
public:
    engine::Handle<engine::Button> btn;
    /// Siblings with the same anchors, so that the slide holds whatever becomes of the window.
    engine::Handle<engine::RectTransform> popup;
    engine::Handle<engine::RectTransform> destination;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> imgReward;
    engine::Handle<engine::Text> txtReward;
    std::vector<engine::Handle<engine::SceneObject>> normalObjects;
    std::vector<engine::Handle<engine::SceneObject>> completedObjects;

private:
    /// As the quest was when it was announced; it may have been reset since.
    struct Toast {
        QuestRecord record;
        bool isCompleted = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnQuestStatusChanged(const QuestStatusChangedSignal& signal);
    engine::Task<> ShowWaitingToasts();
    engine::Task<> Show(Toast toast);
    void Celebrate();
    void ShowLook(bool isCompleted);

    engine::Vec2 startPosition_;
    engine::Vec2 stopPosition_;
    std::queue<Toast> actionQueue_;
    engine::Task<> showing_;

    DESCRIBE(VeyraQuestNotificationView, (Component), btn, popup, destination, txtName, slider, imgReward,
             txtReward, normalObjects, completedObjects)
};

}  // namespace veyra
