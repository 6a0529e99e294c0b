/*
 * Fills the quest rows from the win count and the claimed bits, and pays coins when a row's button
 * is pressed. BindData draws both rows, while a press redraws only its own, since a claim changes
 * nothing in the other.
 */
#include "game/event/halloween_event_popup.h"

#include "game/app/game_constants.h"
#include "game/event/event_quest_service.h"
#include "template/inventory/inventory_data_controller.h"

namespace drivlo {

HalloweenEventPopupPresenter::HalloweenEventPopupPresenter(kivo::SignalBus& signalBus,
                                                           kivo::ILogService& logger,
                                                           EventQuestService& quests,
                                                           veyra::VeyraInventoryDataController& inventory)
    : BasePopupPresenter(signalBus, logger), quests_(quests), inventory_(inventory) {}

engine::Task<> HalloweenEventPopupPresenter::BindData() {
    for (const Quest& quest : kQuests) ShowQuest(quest);
    return {};
}

void HalloweenEventPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    // kQuests has static storage, so the reference that each lambda keeps stays valid after the
    // loop.
    for (const Quest& quest : kQuests) {
        (View().*quest.row).EarnButton->onClick.Add({this, [this, &quest] { OnEarnQuest(quest); }});
    }
    View().CloseButton->onClick.Add({this, &HalloweenEventPopupPresenter::CloseView});
}

void HalloweenEventPopupPresenter::ShowQuest(const Quest& quest) const {
    const QuestUI& row = View().*quest.row;
    const bool isEarned = quests_.IsEarnedQuest(quest.id);
    row.Text->text = fmt::format("Win {}/{}", quests_.TotalSuccessLevel(), quest.wins);
    // With 7 wins the first row can be claimed, while the second reads "Win 7/10" and stays off.
    row.EarnButton->interactable = quests_.TotalSuccessLevel() >= quest.wins && !isEarned;
    row.Claimed->SetActive(isEarned);
}

void HalloweenEventPopupPresenter::OnEarnQuest(const Quest& quest) {
    // Set before the redraw, so that ShowQuest finds the bit and turns the button off before the
    // coins are added.
    quests_.SetEarnedQuest(quest.id);
    ShowQuest(quest);
    inventory_.AddCurrency(quest.coins, CoinKeyConstant::DefaultSoftCurrencyID, "HalloweenEvent");
}

}  // namespace drivlo
