/*
 * Runs the collection screen, where items are browsed by category, bought and put in use. BindData
 * builds the item models and the tabs, numbers the models within their category and opens the
 * first tab. Taps reach the handlers through the models' callbacks; the handlers write new
 * positions into the models and refresh the grid to show them. Purchases by coins, ad or random
 * unlock go through CompletePurchase, which records ownership and puts the item in use. A random
 * unlock keeps input off until it ends or the screen is disposed.
 */
#include "template/collection/collection_screen.h"

#include "engine/ui/event_system.h"
#include "framework/screens/screen_manager.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/chance/veyra_extension.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/screens/home/home_tap_to_play_screen.h"
#include "template/tables/category_item_blueprint.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace veyra {
namespace {

using Presenter = VeyraNewCollectionScreenPresenter;

constexpr float kRollSeconds = 3;
// With one candidate each tick lands on the same item, so the roll is cut to about three waits of
// 0.1 seconds.
constexpr float kSingleCandidateRollSeconds = 0.3f;
constexpr float kRollTickSeconds = 0.1f;

}  // namespace

Presenter::VeyraNewCollectionScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                             VeyraAdServiceWrapper& ads, kivo::IGameAssets& gameAssets,
                                             kivo::IScreenManager& screenManager,
                                             const VeyraCategoryItemBlueprint& categories,
                                             const VeyraItemBlueprint& items, const VeyraShopBlueprint& shop,
                                             VeyraInventoryDataController& inventory,
                                             VeyraLevelDataController& levels)
    : VeyraBaseScreenPresenter(signalBus, logger),
      ads_(ads),
      gameAssets_(gameAssets),
      screenManager_(screenManager),
      inventory_(inventory),
      categories_(categories),
      items_(items),
      shop_(shop),
      levels_(levels) {}

void Presenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    View().btnHome->onClick.Add({this, &Presenter::OnClickHomeButton});
    View().btnUnlockRandom->onClick.Add({this, &Presenter::OnClickUnlockRandomButton});
    View().btnAddMoreCoin->onClick.Add({this, &Presenter::OnClickAddMoreCoinButton});
}

engine::Task<> Presenter::BindData() {
    BuildItemModels();

    std::vector<std::shared_ptr<TopButtonItemModel>> tabs;
    for (const auto& [id, category] : categories_) {
        auto tab = std::make_shared<TopButtonItemModel>();
        // The number of tabs so far is this category's position in categories_.
        // OnButtonCategorySelected walks that many steps from the start to find the category
        // again, so no category may be skipped here.
        tab->Index = static_cast<int>(tabs.size());
        tab->Title = category.Title;
        tab->OnSelected = {this, &Presenter::OnButtonCategorySelected};
        tab->Icon = co_await gameAssets_.LoadAssetAsync<engine::Sprite>(category.Icon);
        tabs.push_back(std::move(tab));
    }
    topButtonItemModels_ = tabs;
    // Needs the models from BuildItemModels, and has to come before RebindModelData, so that a
    // subclass finds the positions already set.
    for (const auto& [id, category] : categories_) IndexCategory(id);
    RebindModelData();
    co_await View().topButtonBarAdapter->InitItemAdapter(tabs);

    if (tabs.empty()) {
        View().itemCollectionGridAdapter->InitItemAdapter({});
        View().btnUnlockRandom->Object().SetActive(false);
    } else {
        // The bar already has its models by now, which matters because this call refreshes it as
        // well as filling the grid.
        OnButtonCategorySelected(tabs.front());
    }
}

void Presenter::Dispose() {
    VeyraBaseScreenPresenter::Dispose();
    // The screen can go away in the middle of a roll; without this, input would stay off for
    // whatever comes next.
    StopRandomUnlock();
}

void Presenter::BuildItemModels() {
    itemCollectionItemModels_.clear();
    for (const auto& [id, item] : items_) {
        // This check comes first because the code below reads the shop record without a null
        // check.
        if (!shop_.contains(id)) continue;
        auto data = inventory_.GetItemData(id, Status::Unlocked);
        if (!levels_.IsFeatureUnlocked(data->ShopBlueprintRecord->UnlockType)) continue;
        // The three positions stay at 0 until IndexCategory sets them.
        itemCollectionItemModels_.push_back(std::make_shared<ItemCollectionItemModel>(ItemCollectionItemModel{
            .ItemData = std::move(data),
            .OnSelectItem = {this, &Presenter::OnSelectItem},
            .OnBuyItem = {this, &Presenter::OnBuyItem},
            .OnUseItem = {this, &Presenter::OnUseItem},
        }));
    }
}

void Presenter::IndexCategory(const std::string& category) {
    const std::vector<ItemModel> models = ModelsOf(category);
    const std::optional<std::string> chosenId = inventory_.GetCurrentItemSelected(category);
    const auto chosen =
        std::ranges::find_if(models, [&](const ItemModel& model) { return model->ItemData->Id == chosenId; });
    // With no stored choice, or one that is not in the list, position 0 is taken. If the chosen
    // item is third among the category's models, used is 2.
    const int used = chosen == models.end() ? 0 : static_cast<int>(chosen - models.begin());
    for (int index = 0; const ItemModel& model : models) {
        model->ItemIndex = index++;
        model->IndexItemUsed = used;
        model->IndexItemSelected = used;
    }
}

std::vector<Presenter::ItemModel> Presenter::ModelsOf(const std::string& category) const {
    // Erasing from a copy keeps the order of the rest, so repeated calls for a category give the
    // same positions. ItemIndex relies on this to match the cell's place in the grid.
    std::vector<ItemModel> models = itemCollectionItemModels_;
    std::erase_if(models,
                  [&](const ItemModel& model) { return model->ItemBlueprintRecord().Category != category; });
    return models;
}

std::vector<Presenter::ItemModel> Presenter::RandomCandidates() const {
    std::vector<ItemModel> models = ModelsOf(currentCategory_);
    std::erase_if(models, [this](const ItemModel& model) { return inventory_.HasItem(model->ItemData->Id); });
    return models;
}

engine::Task<> Presenter::OnButtonCategorySelected(std::shared_ptr<TopButtonItemModel> tab) {
    // Set before the wait, because the lists below and the later handlers work on the current
    // category.
    currentCategory_ = std::next(categories_.begin(), tab->Index)->first;
    // Each tab compares its own Index with its own SelectedIndex, so all of them need the new
    // value before the bar is refreshed.
    for (const auto& each : topButtonItemModels_) each->SelectedIndex = tab->Index;
    co_await View().itemCollectionGridAdapter->InitItemAdapter(ModelsOf(currentCategory_));
    View().topButtonBarAdapter->Refresh();
    // Worked out at a tab change only; a purchase within the tab does not update the button.
    View().btnUnlockRandom->Object().SetActive(!RandomCandidates().empty());
}

void Presenter::OnClickHomeButton() {
    screenManager_.OpenScreen<VeyraHomeTapToPlayScreenPresenter>();
}

void Presenter::OnClickAddMoreCoinButton() {
    const auto grant = [this] {
        inventory_.AddCurrency(CoinAddAmount(), VeyraInventoryDataController::DefaultSoftCurrencyID,
                               kPlacement, {.startAnimationRect = engine::RectOf(*View().btnAddMoreCoin)});
        // The new balance may cover more prices, and the lock images are only worked out again
        // when the cells are drawn.
        View().itemCollectionGridAdapter->Refresh();
    };
    ads_.ShowRewardedAd(kPlacement, {this, grant});
}

void Presenter::OnBuyItem(const ItemModel& model) {
    switch (const UnlockType type = model->ShopBlueprintRecord().UnlockType) {
        case UnlockType::SoftCurrency: return BuyWithSoftCurrency(model);
        case UnlockType::Ads:
            // Each tap shows one ad and counts one step; the lambda holds the model until the ad
            // reports back.
            return ads_.ShowRewardedAd(kPlacement, {this, [this, model] { CompletePurchase(model); }});
        case UnlockType::DailyReward: return BuyWithDailyReward(model);
        case UnlockType::LuckySpin: return BuyWithLuckySpin(model);
        // These types have no purchase of their own, so a tap does nothing, while a value outside
        // the enum's listed cases throws.
        case UnlockType::None:
        case UnlockType::Progression:
        case UnlockType::Gift:
        case UnlockType::All: return;
        default:
            throw engine::OutOfRangeError("Nothing can be bought with unlock type {}",
                                          static_cast<int>(type));
    }
}

void Presenter::BuyWithSoftCurrency(const ItemModel& model, engine::Callback<> onFail) {
    const VeyraShopRecord& offer = model->ShopBlueprintRecord();
    const int balance = inventory_.GetCurrencyValue(offer.CurrencyID);
    // A balance equal to the price is enough: 100 buys an offer of 100, while 99 is logged and
    // goes to onFail with nothing taken.
    if (balance < offer.Price) {
        logger_.Log(
            fmt::format("Not Enough {}\nCurrent: {}, Needed: {}", offer.CurrencyID, balance, offer.Price));
        onFail();
        return;
    }
    inventory_.AddCurrency(-offer.Price, offer.CurrencyID, kPlacement);
    CompletePurchase(model);
}

// Counts one payment and grants the item when none are left. With RemainingAdsProgress at 3, the
// first two calls leave 2 and 1 and return, and the third reaches 0 and goes on. The count is kept
// in the item's data, not in the screen.
void Presenter::CompletePurchase(const ItemModel& model) {
    // An item that is not paid for in ads starts at 0, so one payment does.
    if (--model->ItemData->RemainingAdsProgress > 0) return;
    // Has to come before OnUseItem, which turns back unless the inventory holds the item as Owned.
    inventory_.SetOwnedItemData(model->ItemData, true);
    OnUseItem(model);
}

// Puts an owned item in use and highlights it. The model should belong to the current tab, since
// its position and id are stored for currentCategory_.
void Presenter::OnUseItem(const ItemModel& model) {
    const auto item = inventory_.TryGetItemData(model->ItemData->Id);
    if (!item || item->CurrentStatus != Status::Owned) return;

    for (const ItemModel& each : ModelsOf(currentCategory_)) {
        each->IndexItemUsed = model->ItemIndex;
        each->IndexItemSelected = model->ItemIndex;
    }
    inventory_.UpdateCurrentSelectedItem(currentCategory_, item->Id);
    // The hooks run before the refresh, so that the cells show what they change.
    OnUsedItem(*item);
    View().itemCollectionGridAdapter->Refresh();
}

void Presenter::OnSelectItem(const ItemModel& model) {
    // Moves the highlight only; the item in use and the stored choice stay as they were, so an
    // item can be looked at before it is bought.
    for (const ItemModel& each : ModelsOf(currentCategory_)) each->IndexItemSelected = model->ItemIndex;
    OnSelectedItem(*model->ItemData);
    View().itemCollectionGridAdapter->Refresh();
}

// Changes only the models it is given; others keep their old highlight, even if the refresh
// redraws them.
void Presenter::Highlight(const std::vector<ItemModel>& models, int index) {
    for (const ItemModel& model : models) model->IndexItemSelected = index;
    View().itemCollectionGridAdapter->Refresh();
}

void Presenter::OnClickUnlockRandomButton() {
    ads_.ShowRewardedAd(kPlacement, {this, &Presenter::UnlockRandom});
}

void Presenter::UnlockRandom() {
    // Taken afresh, since the button may have been shown for a list that has since run empty.
    const std::vector<ItemModel> candidates = RandomCandidates();
    if (candidates.empty()) return;

    engine::System<engine::EventSystem>().enabled = false;
    // Clears all the models, not just the candidates. The ticks write to candidates alone, so an
    // owned item would otherwise stay highlighted next to the rolling one.
    Highlight(itemCollectionItemModels_, -1);
    const auto tick = [this, candidates](const ItemModel& model) { Highlight(candidates, model->ItemIndex); };
    const auto finish = [this, tick](const ItemModel& chosen) {
        // The final item is drawn separately from the last tick, so the highlight has to move to
        // it before it is granted.
        tick(chosen);
        OnRandomItemComplete(chosen);
        CompletePurchase(chosen);
        // Comes last because it ends the lifetime that the roll itself runs under.
        StopRandomUnlock();
    };
    // Filling randomUnlock_ marks the roll as running, which is what lets StopRandomUnlock turn
    // input back on.
    VeyraExtension::GachaItemWithTimer(
        randomUnlock_.emplace().Get(), candidates, {this, finish}, {this, tick},
        candidates.size() == 1 ? kSingleCandidateRollSeconds : kRollSeconds, kRollTickSeconds);
}

void Presenter::StopRandomUnlock() {
    // Makes repeated calls harmless: Dispose after a finished roll, or without one, leaves the
    // event system as it is.
    if (!randomUnlock_) return;
    randomUnlock_.reset();
    engine::System<engine::EventSystem>().enabled = true;
}

}  // namespace veyra
