/*
 * Ties the quest popup together. The view holds the list, the chest strip and the tabs, while the
 * presenter keeps the current tag and asks the manager for the quests. A tab's click sets the tag
 * and rebuilds both parts, and the rows call back into the presenter to close the popup or to
 * rebuild it after a claim.
 */
#pragma once

#include "template/quests/popup/quest_chests.h"
#include "template/quests/popup/quest_list.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class VeyraQuestManager;

/// Sits on a button.
class VeyraQuestPopupTabButton final : public engine::Component {
public:
    /// The tag of the quests that it shows.
    std::string Tab;
    // Shown while this is the current tab; the other list is shown while it is not.
    std::vector<engine::Handle<engine::SceneObject>> activeObjects;
    std::vector<engine::Handle<engine::SceneObject>> inactiveObjects;

    // Needs a button on the same object, to which the action is added.
    void AddOnLick(const engine::Callback<>& action) {
        RequireComponent<engine::Button>().onClick.Add(action);
    }
    void SetActive(bool active);

    DESCRIBE(VeyraQuestPopupTabButton, (Component), Tab, activeObjects, inactiveObjects)
};

class VeyraQuestPopupView final : public kivo::BaseView {
public:
    engine::Handle<engine::Button> BtnClose;
    /// Optional.
    engine::Handle<engine::Button> BtnClaimAll;
    engine::Handle<VeyraQuestListView> ListView;
    engine::Handle<VeyraQuestChestView> ChestView;
    /// At least one; the popup opens on the first.
    std::vector<engine::Handle<VeyraQuestPopupTabButton>> TabButtons;

    DESCRIBE(VeyraQuestPopupView, (kivo::BaseView), BtnClose, BtnClaimAll, ListView, ChestView, TabButtons)
};

class VeyraQuestPopupPresenter final : public VeyraBasePopupPresenter<VeyraQuestPopupView> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"VeyraQuestPopupView"}; }

    VeyraQuestPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger, VeyraQuestManager& quests)
        : VeyraBasePopupPresenter(signalBus, logger), quests_(quests) {}

    engine::Task<> BindData() override;
    void Dispose() override;

    // Rebuilds even if the tag is the current one.
    void SetTag(std::string tag);
    /// Rebuilds the list and the chest strip.
    void Refresh();

private:
    void OnViewReady() override;
    void ClaimAll();

    VeyraQuestManager& quests_;
    // Empty until BindData selects the first tab.
    std::string currentTag_;

    DESCRIBE(VeyraQuestPopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
