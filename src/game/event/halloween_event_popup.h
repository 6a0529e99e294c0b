/*
 * Declares the popup's view with its quest rows, and the presenter that ties each row to a quest.
 * Drawing the rows and wiring their buttons both loop over kQuests, so a new quest needs an entry
 * there and a QuestUI in the view.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/screens/base_screen_presenter.h"

namespace veyra {
class VeyraInventoryDataController;
}

namespace drivlo {

class EventQuestService;

struct QuestUI {
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Button> EarnButton;
    /// Shown once the quest has been claimed.
    engine::Handle<engine::SceneObject> Claimed;

    DESCRIBE(QuestUI, (), Text, EarnButton, Claimed)
};

class HalloweenEventPopupView final : public kivo::BaseView {
public:
    QuestUI Quest5Wins;
    QuestUI Quest10Wins;
    engine::Handle<engine::Button> CloseButton;

    DESCRIBE(HalloweenEventPopupView, (BaseView), Quest5Wins, Quest10Wins, CloseButton)
};

/// The seasonal event's two quests, each of which pays its coins once.
class HalloweenEventPopupPresenter final : public kivo::BasePopupPresenter<HalloweenEventPopupView> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"HalloweenEventPopupView"}; }

    HalloweenEventPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                 EventQuestService& quests, veyra::VeyraInventoryDataController& inventory);

    engine::Task<> BindData() override;

private:
    struct Quest {
        // Picks the bit in EarnedQuests, so it must differ between quests and keep its meaning
        // once claims are stored. Id 1 is the bit of value 2; ids 0 and 32 would share a bit.
        int id;
        int wins;
        int coins;
        // A pointer to member, applied as View().*row, so the table can be built without a view.
        QuestUI HalloweenEventPopupView::* row;
    };

    // The second entry asks for 10 wins and pays 900 coins.
    static constexpr Quest kQuests[] = {
        {0, 5, 300, &HalloweenEventPopupView::Quest5Wins},
        {1, 10, 900, &HalloweenEventPopupView::Quest10Wins},
    };

    void OnViewReady() override;
    void ShowQuest(const Quest& quest) const;
    void OnEarnQuest(const Quest& quest);

    EventQuestService& quests_;
    veyra::VeyraInventoryDataController& inventory_;

    DESCRIBE(HalloweenEventPopupPresenter, (BasePopupPresenter))
};

}  // namespace drivlo
