/*
 * Fills the quest list and its rows. The list view turns the shown quests into row models, one
 * pass for each group, and hands them to the adapter. A row writes the quest into its view and
 * ties its buttons and its claim signal to one lifetime, which ends on disposal. Both ways of
 * claiming go through the quest's controller and then redraw the row, but the row's own button
 * also has the popup rebuild.
 */
#include "template/quests/popup/quest_list.h"

#include "framework/audio/audio_service.h"
#include "framework/screens/load_image_helper.h"
#include "framework/signals/signal_bus.h"
#include "template/features/game_features_setting.h"
#include "template/quests/popup/quest_popup.h"
#include "template/screens/cell_sprite.h"
#include "template/widgets/show_objects.h"

namespace veyra {
namespace {

using Row = VeyraQuestListItemPresenter;

enum class Group { Waiting, InProgress, Rest };

// Compares the whole status and not single flags, so a status that equals neither value, such as
// that of a collected quest, falls into Rest.
Group GroupOf(QuestStatus status) {
    if (status == QuestStatus::NotCollected) return Group::Waiting;
    return status == QuestStatus::NotCompleted ? Group::InProgress : Group::Rest;
}

}  // namespace

void Row::BindData(std::shared_ptr<VeyraQuestListItemModel> model) {
    model_ = std::move(model);
    const engine::Lifetime binding = binding_.Renew();
    const QuestRecord& record = model_->Quest->Record;
    // Throws here, before the view is touched, unless the quest has exactly one reward.
    const IReward& reward = record.SingleReward();

    VeyraQuestListItemView& view = View();
    LoadCellSprite(binding, images_, view.ImgReward, reward.Image());
    view.TxtReward->text = std::to_string(reward.Value());
    view.TxtName->text = record.Name;
    view.TxtDesc->text = record.Description;
    ShowStatus();

    // This way plays no sound and leaves the rebuild to the popup, which does it once after the
    // signal.
    signalBus_.Subscribe<ClaimAllQuestSignal>({binding, [this] { Collect(); }});
    view.BtnGo->onClick.Add({binding, [this] { model_->Parent->CloseView(); }});
    view.BtnClaim->onClick.Add({binding, [this] { OnClickClaim(); }});
}

void Row::ShowStatus() const {
    const VeyraQuestController& quest = *model_->Quest;
    VeyraQuestListItemView& view = View();
    view.TxtProgress->text = ProgressText();
    view.SldProgress->SetValue(quest.CompletedShare());
    ShowObjects(view.NormalObjects, quest.Status() == QuestStatus::NotCompleted);
    ShowObjects(view.CompletedObjects, quest.Status() == QuestStatus::NotCollected);
    ShowObjects(view.CollectedObjects, quest.Has(QuestStatus::Collected));
}

// Completed is tested first because a collected quest has no completion handlers left and would
// read "0". A single handler at 3 of 5 gives "3/5".
std::string Row::ProgressText() const {
    const VeyraQuestController& quest = *model_->Quest;
    if (quest.Has(QuestStatus::Completed)) return "Completed";
    const VeyraQuestController::Handlers handlers = quest.GetCompleteProgressHandlers();
    if (handlers.empty()) return "0";
    if (handlers.size() > 1) {
        throw engine::InvalidOperationError("Quest {} needs exactly one completion condition",
                                            quest.Record.Id);
    }
    return fmt::format("{}/{}", handlers.front()->CurrentProgress(), handlers.front()->MaxProgress());
}

void Row::OnClickClaim() {
    const std::string& sound = features_.questSystemConfig.questClaimSoundKey;
    if (!sound.empty()) audio_.PlaySound(sound);
    Collect();
    // Comes last, since the rebuild disposes this row.
    model_->Parent->Refresh();
}

void Row::Collect() {
    model_->Quest->CollectReward(View().ImgReward->GetRect());
    ShowStatus();
}

void VeyraQuestListView::BindData(const VeyraQuestListModel& model) {
    VeyraQuestListItemAdapter::ModelList rows;
    for (const Group group : {Group::Waiting, Group::InProgress, Group::Rest}) {
        for (const QuestPtr& quest : model.Quests) {
            // A quest belongs to one group, so it is listed once, and within a group the given
            // order stays.
            if (!quest->Has(QuestStatus::Shown) || GroupOf(quest->Status()) != group) continue;
            rows.push_back(std::make_shared<VeyraQuestListItemModel>(Parent, quest));
        }
    }
    listItemAdapter->InitItemAdapter(std::move(rows));
}

}  // namespace veyra
