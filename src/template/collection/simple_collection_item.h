#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/items/list_adapters.h"
#include "template/inventory/inventory_data.h"

namespace kivo {
class LoadImageHelper;
}

/// The cells of the simple collection screen.
namespace veyra::Collection::Elements {

struct BaseItemCollectionModel {
    /// Its row's position in the shop table.
    int Index = 0;
    std::shared_ptr<VeyraItemData> VeyraItemInventoryData;
    std::string Category;
    engine::Callback<> OnNotEnoughMoney;
};

struct ItemCollectionItemModel : BaseItemCollectionModel {
    engine::Callback<const ItemCollectionItemModel&> OnBuy;
    engine::Callback<const ItemCollectionItemModel&> OnSelected;
};

class BaseItemCollectionView : public kivo::TViewComponent {
public:
    engine::Handle<engine::SceneObject> UnlockedObj;
    engine::Handle<engine::SceneObject> LockedObj;
    engine::Handle<engine::SceneObject> OwnedObj;
    engine::Handle<engine::SceneObject> ChoosedObj;
    engine::Handle<engine::Image> ItemImage;
    engine::Handle<engine::Text> PriceText;
    engine::Handle<engine::Button> SelectButton;
    engine::Handle<engine::Button> BuyItemButton;

    DESCRIBE(BaseItemCollectionView, (kivo::TViewComponent), UnlockedObj, LockedObj, OwnedObj, ChoosedObj,
             ItemImage, PriceText, SelectButton, BuyItemButton)
};

/// Shows one item by its status, and hands its two buttons to the model. What differs between the cells of
/// the categories is the category they are for.
class BaseItemCollectionPresenter
    : public kivo::BaseUIItemPresenter<BaseItemCollectionView, ItemCollectionItemModel> {
public:
    virtual std::string CategoryType() const = 0;

    /// Throws an OutOfRangeError for an item that is in progress.
    void BindData(std::shared_ptr<ItemCollectionItemModel> model) override;
    /// Takes the buttons back from the model.
    void Dispose() override { binding_.End(); }

protected:
    BaseItemCollectionPresenter(kivo::IGameAssets& gameAssets, kivo::LoadImageHelper& images)
        : BaseUIItemPresenter(gameAssets), images_(images) {}

private:
    kivo::LoadImageHelper& images_;
    engine::LifetimeSource binding_;

    DESCRIBE(BaseItemCollectionPresenter, (BaseUIItemPresenter))
};

class ItemCollectionItemPresenter final : public BaseItemCollectionPresenter {
public:
    ItemCollectionItemPresenter(kivo::IGameAssets& gameAssets, kivo::LoadImageHelper& images)
        : BaseItemCollectionPresenter(gameAssets, images) {}

    std::string CategoryType() const override { return "Item"; }

    DESCRIBE(ItemCollectionItemPresenter, (BaseItemCollectionPresenter))
};

class ItemCollectionAdapter final
    : public kivo::BasicGridAdapter<ItemCollectionItemModel, BaseItemCollectionView,
                                    ItemCollectionItemPresenter> {
    DESCRIBE(ItemCollectionAdapter, (BasicGridAdapter))
};

}  // namespace veyra::Collection::Elements
