/*
 * Declares the collection screen's view and the presenter that drives it. The presenter owns the
 * item and tab models, and the grid and the bar show those same objects, so a change to a model
 * appears at the next refresh. Items are looked up through the current category, which changes
 * with the tab. A game can subclass the presenter and override the protected methods, while the
 * purchase and roll steps stay private.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "template/collection/category_tab.h"
#include "template/collection/collection_item.h"
#include "template/currency/currency_view.h"
#include "template/screens/veyra_base_presenters.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {

class VeyraAdServiceWrapper;
class VeyraLevelDataController;
struct VeyraCategoryItemBlueprint;
struct VeyraItemBlueprint;
struct VeyraShopBlueprint;

class VeyraNewCollectionScreen : public kivo::BaseView {
public:
    engine::Handle<engine::Button> btnHome;
    engine::Handle<engine::Button> btnUnlockRandom;
    engine::Handle<engine::Button> btnAddMoreCoin;
    engine::Handle<TopButtonBarAdapter> topButtonBarAdapter;
    engine::Handle<ItemCollectionGridAdapter> itemCollectionGridAdapter;
    engine::Handle<VeyraCurrencyView> coinText;

    DESCRIBE(VeyraNewCollectionScreen, (kivo::BaseView), btnHome, btnUnlockRandom, btnAddMoreCoin,
             topButtonBarAdapter, itemCollectionGridAdapter, coinText)
};

/// The shop of cosmetic items: a tab for each category, and a grid in which to buy and choose. It lists the
/// items that have a shop row whose way of unlocking the player has reached, and always opens on the first
/// tab.
class VeyraNewCollectionScreenPresenter : public VeyraBaseScreenPresenter<VeyraNewCollectionScreen> {
public:
    using ItemModel = std::shared_ptr<ItemCollectionItemModel>;

    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraNewCollectionScreen"}; }

    VeyraNewCollectionScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                      VeyraAdServiceWrapper& ads, kivo::IGameAssets& gameAssets,
                                      kivo::IScreenManager& screenManager,
                                      const VeyraCategoryItemBlueprint& categories,
                                      const VeyraItemBlueprint& items, const VeyraShopBlueprint& shop,
                                      VeyraInventoryDataController& inventory,
                                      VeyraLevelDataController& levels);

    engine::Task<> BindData() override;
    void Dispose() override;

protected:
    /// Of every ad, grant and payment here.
    static constexpr const char* kPlacement = "Collection";

    void OnViewReady() override;

    // Granted once for each rewarded ad started from btnAddMoreCoin.
    virtual int CoinAddAmount() const { return 500; }
    virtual void OnClickAddMoreCoinButton();
    virtual void OnClickUnlockRandomButton();
    virtual void OnClickHomeButton();
    // Sets the current category and fills the grid for it. An override that drops this work leaves
    // buying, using and the random unlock on the previous category.
    virtual engine::Task<> OnButtonCategorySelected(std::shared_ptr<TopButtonItemModel> tab);
    // Runs onFail when the balance is below the price. A tap on a cell passes no onFail, so a
    // subclass that wants to react to it has to override this method.
    virtual void BuyWithSoftCurrency(const ItemModel& model, engine::Callback<> onFail = {});

    // Hooks for a game's subclass.
    virtual void RebindModelData() {}
    // Called with the final item already highlighted but before CompletePurchase, so the item is
    // not yet owned.
    virtual void OnRandomItemComplete([[maybe_unused]] const ItemModel& model) {}
    // Called after the new choice is stored, also when a purchase puts the item in use.
    virtual void OnUsedItem([[maybe_unused]] const VeyraItemData& itemData) {}
    // Called for a tap on an item whether or not it is owned.
    virtual void OnSelectedItem([[maybe_unused]] const VeyraItemData& itemData) {}
    // Empty here, so a tap on a daily reward offer changes nothing unless a subclass handles it;
    // the same goes for the lucky spin below.
    virtual void BuyWithDailyReward([[maybe_unused]] const ItemModel& model) {}
    virtual void BuyWithLuckySpin([[maybe_unused]] const ItemModel& model) {}

    VeyraAdServiceWrapper& ads_;
    kivo::IGameAssets& gameAssets_;
    kivo::IScreenManager& screenManager_;
    VeyraInventoryDataController& inventory_;
    // Holds the items of all categories together. ItemIndex starts from 0 in each category, so it
    // is not an index into this list.
    std::vector<ItemModel> itemCollectionItemModels_;

private:
    void BuildItemModels();
    // Numbers the models of one category and marks the stored choice as both used and selected.
    void IndexCategory(const std::string& category);
    std::vector<ItemModel> ModelsOf(const std::string& category) const;
    /// Those of the current tab that the inventory has never heard of.
    std::vector<ItemModel> RandomCandidates() const;

    void OnBuyItem(const ItemModel& model);
    void OnUseItem(const ItemModel& model);
    void OnSelectItem(const ItemModel& model);
    // Call once for each payment made; it may take several before the item is owned.
    void CompletePurchase(const ItemModel& model);
    void UnlockRandom();
    void StopRandomUnlock();
    void Highlight(const std::vector<ItemModel>& models, int index);

    // The tables are held by reference and have to outlive the presenter.
    const VeyraCategoryItemBlueprint& categories_;
    const VeyraItemBlueprint& items_;
    const VeyraShopBlueprint& shop_;
    VeyraLevelDataController& levels_;

    // In the order of categories_, and the same objects that the bar was given.
    std::vector<std::shared_ptr<TopButtonItemModel>> topButtonItemModels_;
    std::string currentCategory_;
    // Has a value only while a roll runs, which is also the time that input is off.
    std::optional<engine::LifetimeSource> randomUnlock_;

    DESCRIBE(VeyraNewCollectionScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
