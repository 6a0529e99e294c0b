/*
 * Declares the model, view, helper and presenter of a collection cell, and the grid adapter that
 * joins them. The presenter hands each model it is given to the shared helper, which draws the
 * view and sets its callbacks. A tap then runs the view's callback, which calls the matching
 * action of the model with the model itself as argument. The screen fills in those actions, so the
 * cell holds no buying logic.
 */
#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/items/list_adapters.h"
#include "template/inventory/inventory_data.h"

namespace kivo {
class LoadImageHelper;
}

namespace veyra {

/// One cell of the collection. The indices are positions in the list of its category.
struct ItemCollectionItemModel {
    using Action = engine::Callback<std::shared_ptr<ItemCollectionItemModel>>;

    // Neither accessor checks for null, so ItemData and both of its record pointers have to be set
    // before a cell is bound. The screen makes no model for an item without a shop row.
    const VeyraItemRecord& ItemBlueprintRecord() const { return *ItemData->ItemBlueprintRecord; }
    const VeyraShopRecord& ShopBlueprintRecord() const { return *ItemData->ShopBlueprintRecord; }

    // The cell compares this with the two positions below. They are the same in all models of a
    // category, so a change has to be written to each of them.
    int ItemIndex = 0;
    int IndexItemUsed = 0;
    /// Of the highlighted item; -1 for none.
    int IndexItemSelected = 0;
    /// The inventory's own record.
    std::shared_ptr<VeyraItemData> ItemData;
    // Takes the model as a shared pointer, so a handler can keep it past the tap, as the purchase
    // by ad does until the ad is done.
    Action OnSelectItem;
    Action OnBuyItem;
    Action OnUseItem;
};

class ItemCollectionItemView final : public kivo::TViewComponent {
public:
    engine::Handle<engine::SceneObject> objChoose;
    engine::Handle<engine::SceneObject> objNormal;
    engine::Handle<engine::SceneObject> objUsed;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Image> imgLockBuyCoin;
    engine::Handle<engine::Text> txtPrice;
    engine::Handle<engine::Button> btnBuyCoin;
    engine::Handle<engine::Button> btnBuyAds;
    engine::Handle<engine::Button> btnDailyReward;
    engine::Handle<engine::Button> btnLuckySpin;
    engine::Handle<engine::Button> btnSelect;
    engine::Handle<engine::Button> btnUse;

    // These six are replaced at each bind, while the button listeners that call them stay.
    engine::Callback<> OnBuyCoin;
    engine::Callback<> OnBuyAds;
    engine::Callback<> OnBuyDailyReward;
    engine::Callback<> OnBuyLuckySpin;
    engine::Callback<> OnSelect;
    engine::Callback<> OnUse;
    /// Renewed for each item that the cell shows.
    engine::LifetimeSource binding;

private:
    void OnCreate() override;

    DESCRIBE(ItemCollectionItemView, (kivo::TViewComponent), objChoose, objNormal, objUsed, imgIcon,
             imgLockBuyCoin, txtPrice, btnBuyCoin, btnBuyAds, btnDailyReward, btnLuckySpin, btnSelect, btnUse)
};

/// Shows an item in a cell; apart from the presenter, so that a game can replace it.
class VeyraCollectionItemViewHelper {
public:
    using ModelPtr = std::shared_ptr<ItemCollectionItemModel>;

    VeyraCollectionItemViewHelper(kivo::LoadImageHelper& images, VeyraInventoryDataController& inventory)
        : images_(images), inventory_(inventory) {}
    virtual ~VeyraCollectionItemViewHelper() = default;

    // Runs the whole bind: image, price, callbacks, then buttons and markers. An override that
    // leaves out SetViewItem would keep the callbacks of the cell's previous item.
    virtual void BindDataItem(const ModelPtr& model, ItemCollectionItemView& view);
    // A place for an override to release what it added to the view; the presenter calls it only
    // while it has a view.
    virtual void DisposeItem([[maybe_unused]] ItemCollectionItemView& view) {}

protected:
    virtual void SetViewItem(const ModelPtr& model, ItemCollectionItemView& view);
    virtual void SetButtonStatusAndBorderStatus(const ItemCollectionItemModel& model,
                                                ItemCollectionItemView& view);
    // Affects only the lock image over the coin button; the purchase itself checks the balance
    // again.
    virtual bool IsItemBuyCoinAble(const ItemCollectionItemModel& model);

    kivo::LoadImageHelper& images_;
    VeyraInventoryDataController& inventory_;

    DESCRIBE(VeyraCollectionItemViewHelper, ())
};

class ItemCollectionItemPresenter final
    : public kivo::BaseUIItemPresenter<ItemCollectionItemView, ItemCollectionItemModel> {
public:
    ItemCollectionItemPresenter(kivo::IGameAssets& gameAssets,
                                std::shared_ptr<VeyraCollectionItemViewHelper> viewHelper)
        : BaseUIItemPresenter(gameAssets), viewHelper_(std::move(viewHelper)) {}

    void BindData(std::shared_ptr<ItemCollectionItemModel> model) override {
        viewHelper_->BindDataItem(model, View());
    }
    void Dispose() override;

private:
    // Held as a shared pointer to the base class, so cells can share one helper and a subclass can
    // stand in for it.
    std::shared_ptr<VeyraCollectionItemViewHelper> viewHelper_;

    DESCRIBE(ItemCollectionItemPresenter, (BaseUIItemPresenter))
};

class ItemCollectionGridAdapter final
    : public kivo::BasicGridAdapter<ItemCollectionItemModel, ItemCollectionItemView,
                                    ItemCollectionItemPresenter> {
    DESCRIBE(ItemCollectionGridAdapter, (BasicGridAdapter))
};

}  // namespace veyra
