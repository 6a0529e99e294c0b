#pragma once

#include "engine/animation/animator.h"
#include "engine/assets/asset.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "template/quests/quest_controller.h"

namespace kivo {
class ObjectPoolManager;
}

namespace veyra {

struct VeyraQuestChestItemModel {
    QuestPtr Quest;
};

/// Shows a quest's first reward, and hands all of them out at a tap.
class VeyraQuestChestItemView final : public engine::Component {
public:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Text> txt;
    /// Its flag "IsShaking" is set while the reward is waiting.
    engine::Handle<engine::Animator> animShake;
    engine::Handle<engine::SceneObject> tick;

    void BindData(VeyraQuestChestItemModel model);

private:
    void OnCreate() override;
    void OnClick();
    void ShowStatus();

    VeyraQuestChestItemModel model_;
    engine::LifetimeSource binding_;

    DESCRIBE(VeyraQuestChestItemView, (Component), btn, img, txt, animShake, tick)
};

struct VeyraQuestChestModel {
    QuestList Quests;
};

/// A bar with a chest for each quest; hidden when there are none.
class VeyraQuestChestView final : public engine::Component {
public:
    engine::Handle<engine::Transform> itemViewContainer;
    engine::Asset<engine::ObjectTemplate> itemViewObjectTemplate;
    engine::Handle<engine::Slider> sld;

    void BindData(const VeyraQuestChestModel& model);
    /// Returns the chests to their pool.
    void Dispose();

private:
    void OnCreate() override;

    kivo::ObjectPoolManager* pool_ = nullptr;

    DESCRIBE(VeyraQuestChestView, (Component), itemViewContainer, itemViewObjectTemplate, sld)
};

}  // namespace veyra
