/*
 * Shows a list of quests as pooled chests with one progress bar for them all. The outer view
 * spawns and binds a chest for each quest; a chest shows its first reward and, on a click,
 * collects through the quest and redraws its status. OnCreate must run before BindData, since it
 * fetches the pool.
 */
#include "template/quests/popup/quest_chests.h"

#include "framework/injection/dependency_container.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/screens/load_image_helper.h"
#include "template/screens/cell_sprite.h"

namespace veyra {

void VeyraQuestChestItemView::BindData(VeyraQuestChestItemModel model) {
    model_ = std::move(model);
    ShowStatus();

    const QuestRecord& record = model_.Quest->Record;
    // The front() below needs at least one reward; further ones are not shown.
    if (record.Rewards.empty()) throw engine::InvalidOperationError("Quest {} has no reward", record.Id);
    const IReward& reward = *record.Rewards.front();
    LoadCellSprite(binding_.Renew(), kivo::GetCurrentContainer().Resolve<kivo::LoadImageHelper>(), img,
                   reward.Image());
    txt->text = std::to_string(reward.Value());

    // Keeps x and y but resets depth and scale, whatever the view had before.
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({engine::Vec2(transform.LocalPosition()), 0});
    transform.SetLocalScale(engine::Vec3(1));
}

void VeyraQuestChestItemView::OnCreate() {
    btn->onClick.Add({this, &VeyraQuestChestItemView::OnClick});
}

void VeyraQuestChestItemView::OnClick() {
    model_.Quest->CollectReward(engine::RectOf(*this));
    ShowStatus();
}

void VeyraQuestChestItemView::ShowStatus() {
    // Every status sets all three, or a pooled chest would keep the look of its last quest.
    const QuestStatus status = model_.Quest->Status();
    btn->interactable = status == QuestStatus::NotCollected;
    animShake->SetBool("IsShaking", status == QuestStatus::NotCollected);
    tick->SetActive(status == QuestStatus::All);
}

void VeyraQuestChestView::BindData(const VeyraQuestChestModel& model) {
    Object().SetActive(!model.Quests.empty());
    // The back() below needs a quest, so an empty list ends here with the view hidden.
    if (model.Quests.empty()) return;

    for (const QuestPtr& quest : model.Quests) {
        // This only adds chests, so those of an earlier binding must first go back through
        // Dispose.
        pool_->Spawn<VeyraQuestChestItemView>(itemViewObjectTemplate, {.parent = itemViewContainer})
            ->BindData({quest});
    }
    // When all are completed so is the last, and the bar is full.
    sld->SetValue(model.Quests.back()->CompletedShare());
}

void VeyraQuestChestView::Dispose() {
    // The pool is null if OnCreate has not run. Chests go back by their template, as no list of
    // them is kept here.
    if (pool_) pool_->RecycleAll(itemViewObjectTemplate);
}

void VeyraQuestChestView::OnCreate() {
    pool_ = &kivo::GetCurrentContainer().Resolve<kivo::ObjectPoolManager>();
}

}  // namespace veyra
