/*
 * Adds a car preview to the template's collection screen. Binding shows the car in use, and
 * selecting or using an item shows that one instead. All three go through SpawnPreviewObject, and
 * CarPreview drops whatever was there before.
 */
#include "game/screens/collection/collection_screen.h"

#include "framework/screens/screen_manager.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/screens/home/home_screen.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/daily_reward/daily_reward_service.h"

namespace drivlo {

CollectionScreenPresenter::CollectionScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, veyra::VeyraAdServiceWrapper& ads,
    kivo::IGameAssets& gameAssets, kivo::IScreenManager& screenManager,
    const veyra::VeyraCategoryItemBlueprint& categories, const veyra::VeyraItemBlueprint& items,
    const veyra::VeyraShopBlueprint& shop, veyra::VeyraInventoryDataController& inventory,
    veyra::VeyraLevelDataController& levels, CarInventoryController& cars,
    veyra::VeyraDailyRewardService& dailyReward)
    : VeyraNewCollectionScreenPresenter(signalBus, logger, ads, gameAssets, screenManager, categories, items,
                                        shop, inventory, levels),
      cars_(cars),
      dailyReward_(dailyReward),
      preview_(gameAssets) {}

engine::Task<> CollectionScreenPresenter::BindData() {
    co_await VeyraNewCollectionScreenPresenter::BindData();
    SpawnPreviewObject(cars_.CurrentUsedCarId());
    ads_.ShowBannerAd();
}

void CollectionScreenPresenter::Dispose() {
    VeyraNewCollectionScreenPresenter::Dispose();
    // Also ends a load still under way, whose car would otherwise turn up after the screen is
    // disposed.
    preview_.Clear();
}

void CollectionScreenPresenter::OnClickHomeButton() {
    // The home screen opens in the callback given to the ad wrapper, not straight after this call.
    ads_.ShowInterstitialAd("collection_to_home",
                            {this, [this] { screenManager_.OpenScreen<HomeScreenPresenter>(); }});
}

void CollectionScreenPresenter::OnUsedItem(const veyra::VeyraItemData& itemData) {
    cars_.UseCar(itemData.Id);
    // Shown here as well, so that the car on show matches the one now in use.
    SpawnPreviewObject(itemData.Id);
}

void CollectionScreenPresenter::BuyWithDailyReward(const ItemModel& model) {
    VeyraNewCollectionScreenPresenter::BuyWithDailyReward(model);
    dailyReward_.ShowDailyRewardPopupAsync(true);
}

void CollectionScreenPresenter::SpawnPreviewObject(const std::string& id) {
    // The cast throws std::bad_cast if the view is of another type. No position is passed, so the
    // car gets Show's default one within the container.
    preview_.Show(id, dynamic_cast<CollectionScreenView&>(View()).itemContainer);
}

}  // namespace drivlo
