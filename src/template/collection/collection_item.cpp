/*
 * Fills one cell of the collection grid from its model and routes the cell's buttons back to that
 * model. The buttons are wired in OnCreate to callbacks held by the view, and each bind points
 * those callbacks at the new item. The item's status decides which buttons show, and the used and
 * selected positions decide its markers.
 */
#include "template/collection/collection_item.h"

#include "template/inventory/inventory_data_controller.h"
#include "template/screens/cell_sprite.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace veyra {

void ItemCollectionItemView::OnCreate() {
    const auto wire = [this](const engine::Handle<engine::Button>& button, const engine::Callback<>& action) {
        // The reference is to a field of the view, so it stays valid after wire returns, and a tap
        // runs whatever the last bind stored there.
        button->onClick.Add({this, [&action] { action(); }});
    };
    wire(btnBuyCoin, OnBuyCoin);
    wire(btnBuyAds, OnBuyAds);
    wire(btnDailyReward, OnBuyDailyReward);
    wire(btnLuckySpin, OnBuyLuckySpin);
    wire(btnSelect, OnSelect);
    wire(btnUse, OnUse);
}

void VeyraCollectionItemViewHelper::BindDataItem(const ModelPtr& model, ItemCollectionItemView& view) {
    LoadCellSprite(view.binding.Renew(), images_, view.imgIcon, model->ItemBlueprintRecord().ImageAddress);
    view.txtPrice->text = std::to_string(model->ShopBlueprintRecord().Price);
    SetViewItem(model, view);
    SetButtonStatusAndBorderStatus(*model, view);
}

void VeyraCollectionItemViewHelper::SetViewItem(const ModelPtr& model, ItemCollectionItemView& view) {
    // One callback serves all four buy buttons, as OnBuyItem tells the offers apart by the shop
    // row's UnlockType.
    const engine::Callback<> buy(&view, [model] { model->OnBuyItem(model); });
    view.OnBuyCoin = buy;
    view.OnBuyAds = buy;
    view.OnBuyDailyReward = buy;
    view.OnBuyLuckySpin = buy;
    view.OnSelect = {&view, [model] { model->OnSelectItem(model); }};
    view.OnUse = {&view, [model] { model->OnUseItem(model); }};
}

void VeyraCollectionItemViewHelper::SetButtonStatusAndBorderStatus(const ItemCollectionItemModel& model,
                                                                   ItemCollectionItemView& view) {
    const Status status = model.ItemData->CurrentStatus;
    const bool isUsed = model.ItemIndex == model.IndexItemUsed;
    const bool isSelected = model.ItemIndex == model.IndexItemSelected;
    // A shop row names a single UnlockType, so at most one of the four buy buttons shows, and none
    // once the item is Owned.
    const auto isOfferedFor = [&](UnlockType type) {
        return status == Status::Unlocked && model.ShopBlueprintRecord().UnlockType == type;
    };

    view.btnBuyCoin->Object().SetActive(isOfferedFor(UnlockType::SoftCurrency));
    view.imgLockBuyCoin->Object().SetActive(!IsItemBuyCoinAble(model));
    view.btnBuyAds->Object().SetActive(isOfferedFor(UnlockType::Ads));
    view.btnDailyReward->Object().SetActive(isOfferedFor(UnlockType::DailyReward));
    view.btnLuckySpin->Object().SetActive(isOfferedFor(UnlockType::LuckySpin));
    view.btnUse->Object().SetActive(status == Status::Owned && !isUsed);
    view.btnSelect->Object().SetActive(status != Status::Locked);
    // With position 0 used and 2 selected, cell 0 shows objUsed and objNormal, cell 1 only
    // objNormal, and cell 2 only objChoose.
    view.objUsed->SetActive(isUsed);
    view.objChoose->SetActive(isSelected && !isUsed);
    view.objNormal->SetActive(!isSelected);
}

bool VeyraCollectionItemViewHelper::IsItemBuyCoinAble(const ItemCollectionItemModel& model) {
    const VeyraShopRecord& offer = model.ShopBlueprintRecord();
    // An offer that names no currency has no balance to check, so its lock image stays hidden.
    return offer.CurrencyID.empty() || inventory_.IsAffordCurrency(offer.CurrencyID, offer.Price);
}

void ItemCollectionItemPresenter::Dispose() {
    if (HasView()) viewHelper_->DisposeItem(View());
}

}  // namespace veyra
