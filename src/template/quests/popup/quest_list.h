/*
 * Builds the quest list from a list view, an adapter and a presenter for each row. The list view
 * gives its adapter one model for each shown quest, and the adapter's type arguments tie that
 * model to a row's view and presenter. The presenter writes the quest's state into the view, and
 * reaches the popup through the model to close it or have it rebuilt. The popup's pointer has to
 * be set on the list before binding, because the row models copy it.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/screens/items/base_ui_item_presenter.h"
#include "framework/screens/items/list_adapters.h"
#include "template/quests/quest_controller.h"

namespace kivo {
class IAudioService;
class LoadImageHelper;
}  // namespace kivo

namespace veyra {

struct GameFeaturesSetting;
class VeyraQuestPopupPresenter;

/// Every bound row collects its reward, if one is waiting.
struct ClaimAllQuestSignal {};

struct VeyraQuestListItemModel {
    /// Its view holds the row and keeps it alive.
    VeyraQuestPopupPresenter* Parent = nullptr;
    QuestPtr Quest;
};

class VeyraQuestListItemView final : public kivo::TViewComponent {
public:
    engine::Handle<engine::Image> ImgReward;
    engine::Handle<engine::Text> TxtReward;
    engine::Handle<engine::Text> TxtName;
    engine::Handle<engine::Text> TxtDesc;
    engine::Handle<engine::Text> TxtProgress;
    engine::Handle<engine::Slider> SldProgress;
    engine::Handle<engine::Button> BtnGo;
    engine::Handle<engine::Button> BtnClaim;
    // Shown while the status is exactly NotCompleted. A status that fits none of the three lists
    // leaves them all hidden.
    std::vector<engine::Handle<engine::SceneObject>> NormalObjects;
    // Shown while the reward is waiting to be claimed.
    std::vector<engine::Handle<engine::SceneObject>> CompletedObjects;
    // Shown once the Collected flag is set.
    std::vector<engine::Handle<engine::SceneObject>> CollectedObjects;

    DESCRIBE(VeyraQuestListItemView, (kivo::TViewComponent), ImgReward, TxtReward, TxtName, TxtDesc,
             TxtProgress, SldProgress, BtnGo, BtnClaim, NormalObjects, CompletedObjects, CollectedObjects)
};

/// Its quest needs exactly one reward and one completion condition.
class VeyraQuestListItemPresenter final
    : public kivo::BaseUIItemPresenter<VeyraQuestListItemView, VeyraQuestListItemModel> {
public:
    // The services are kept as references, so they must outlive the presenter.
    VeyraQuestListItemPresenter(kivo::IGameAssets& gameAssets, kivo::LoadImageHelper& images,
                                kivo::IAudioService& audio, const GameFeaturesSetting& features,
                                kivo::SignalBus& signalBus)
        : BaseUIItemPresenter(gameAssets),
          images_(images),
          audio_(audio),
          features_(features),
          signalBus_(signalBus) {}

    void BindData(std::shared_ptr<VeyraQuestListItemModel> model) override;
    // Ends what BindData hooked up, so a disposed row no longer hears the claim signal.
    void Dispose() override { binding_.End(); }

private:
    void ShowStatus() const;
    // Throws if the quest has more than one completion handler and is not completed yet.
    std::string ProgressText() const;
    void OnClickClaim();
    // Also runs for rows whose reward is not waiting; the controller ignores those, and the row is
    // just redrawn.
    void Collect();

    kivo::LoadImageHelper& images_;
    kivo::IAudioService& audio_;
    const GameFeaturesSetting& features_;
    kivo::SignalBus& signalBus_;
    // Null until BindData, which must therefore come before any other use of the row.
    std::shared_ptr<VeyraQuestListItemModel> model_;
    engine::LifetimeSource binding_;

    DESCRIBE(VeyraQuestListItemPresenter, (BaseUIItemPresenter))
};

class VeyraQuestListItemAdapter final
    : public kivo::BasicListAdapter<VeyraQuestListItemModel, VeyraQuestListItemView,
                                    VeyraQuestListItemPresenter> {
    DESCRIBE(VeyraQuestListItemAdapter, (BasicListAdapter))
};

struct VeyraQuestListModel {
    QuestList Quests;
};

class VeyraQuestListView final : public engine::Component {
public:
    engine::Handle<VeyraQuestListItemAdapter> listItemAdapter;
    // Set by the popup when its view is ready, and not described with the handle below.
    VeyraQuestPopupPresenter* Parent = nullptr;

    /// Lists the quests that are shown: waiting rewards first, then those in progress, then the rest.
    void BindData(const VeyraQuestListModel& model);

    DESCRIBE(VeyraQuestListView, (Component), listItemAdapter)
};

}  // namespace veyra
