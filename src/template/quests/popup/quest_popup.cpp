/*
 * Runs the quest popup. Opening it, choosing a tab and claiming all end in Refresh, which sorts
 * the manager's quests by the current tag into the list and the chest strip. The list must know
 * its popup before the first Refresh, so OnViewReady sets that along with the button callbacks.
 */
#include "template/quests/popup/quest_popup.h"

#include "framework/signals/signal_bus.h"
#include "template/quests/quest_manager.h"
#include "template/widgets/show_objects.h"

namespace veyra {

using Presenter = VeyraQuestPopupPresenter;

void VeyraQuestPopupTabButton::SetActive(bool active) {
    ShowObjects(activeObjects, active);
    ShowObjects(inactiveObjects, !active);
}

void Presenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    VeyraQuestPopupView& view = View();
    view.ListView->Parent = this;
    // The handle is captured by copy, because the loop's reference is gone when the click comes.
    for (const auto& tab : view.TabButtons) tab->AddOnLick({this, [this, tab] { SetTag(tab->Tab); }});
    if (view.BtnClaimAll) view.BtnClaimAll->onClick.Add({this, &Presenter::ClaimAll});
    view.BtnClose->onClick.Add({this, &Presenter::CloseView});
}

engine::Task<> Presenter::BindData() {
    if (View().TabButtons.empty()) throw engine::InvalidOperationError("The quest popup has no tab");
    SetTag(View().TabButtons.front()->Tab);
    return {};
}

void Presenter::Dispose() {
    VeyraBasePopupPresenter::Dispose();
    // Hands the chests back to their pool; a popup disposed without a view has none to return.
    if (HasView()) View().ChestView->Dispose();
}

void Presenter::SetTag(std::string tag) {
    currentTag_ = std::move(tag);
    Refresh();
}

void Presenter::Refresh() {
    VeyraQuestPopupView& view = View();
    for (const auto& tab : view.TabButtons) tab->SetActive(tab->Tab == currentTag_);

    QuestList listed;
    QuestList chests;
    // With the tab "Daily", a quest tagged "Daily" and "Chest" goes to the strip and not to the
    // list.
    for (const QuestPtr& quest : quests_.GetAllControllers()) {
        if (!quest->Record.HasTag(currentTag_)) continue;
        (quest->Record.HasTag(QuestRecord::kChestTag) ? chests : listed).push_back(quest);
    }
    view.ListView->BindData({listed});
    view.ChestView->Dispose();
    view.ChestView->BindData({chests});
}

void Presenter::ClaimAll() {
    signalBus_.Fire<ClaimAllQuestSignal>();
    // Only now: rebuilding disposes the rows, and those that had not heard yet never would.
    Refresh();
}

}  // namespace veyra
