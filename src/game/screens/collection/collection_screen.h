/*
 * Declares the garage's view and presenter as extensions of the template's collection. The view
 * adds the place where a preview stands, and the presenter overrides the template's hooks to fill
 * it. Which car is in use is kept by CarInventoryController, not by the screen.
 */
#pragma once

#include "game/garage/car_preview.h"
#include "template/collection/collection_screen.h"

namespace veyra {
class VeyraDailyRewardService;
}

namespace drivlo {

class CarInventoryController;

class CollectionScreenView final : public veyra::VeyraNewCollectionScreen {
public:
    /// Where the car on show stands.
    engine::Handle<engine::Transform> itemContainer;

    DESCRIBE(CollectionScreenView, (VeyraNewCollectionScreen), itemContainer)
};

/// The garage: the template's collection, with the car that was last tapped on show above it.
class CollectionScreenPresenter final : public veyra::VeyraNewCollectionScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"CollectionScreenView"}; }

    CollectionScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                              veyra::VeyraAdServiceWrapper& ads, kivo::IGameAssets& gameAssets,
                              kivo::IScreenManager& screenManager,
                              const veyra::VeyraCategoryItemBlueprint& categories,
                              const veyra::VeyraItemBlueprint& items, const veyra::VeyraShopBlueprint& shop,
                              veyra::VeyraInventoryDataController& inventory,
                              veyra::VeyraLevelDataController& levels, CarInventoryController& cars,
                              veyra::VeyraDailyRewardService& dailyReward);

    engine::Task<> BindData() override;
    void Dispose() override;

private:
    void OnClickHomeButton() override;
    // Changes only what is on show; the car in use stays the same until OnUsedItem.
    void OnSelectedItem(const veyra::VeyraItemData& itemData) override { SpawnPreviewObject(itemData.Id); }
    void OnUsedItem(const veyra::VeyraItemData& itemData) override;
    void BuyWithDailyReward(const ItemModel& model) override;
    // Returns without waiting for the car, which appears once its asset has loaded.
    void SpawnPreviewObject(const std::string& id);

    // Read when the screen binds, and told of the new car by OnUsedItem.
    CarInventoryController& cars_;
    veyra::VeyraDailyRewardService& dailyReward_;
    // Selecting one car and then another before the first has loaded leaves only the second on
    // show.
    CarPreview preview_;

    DESCRIBE(CollectionScreenPresenter, (VeyraNewCollectionScreenPresenter))
};

}  // namespace drivlo
