/*
 * Draws a cell of the simple collection screen from its item's inventory data and connects its two
 * buttons to the model.
 */
#include "template/collection/simple_collection_item.h"

#include "template/screens/cell_sprite.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace veyra::Collection::Elements {

void BaseItemCollectionPresenter::BindData(std::shared_ptr<ItemCollectionItemModel> model) {
    const VeyraItemData& item = *model->VeyraItemInventoryData;
    BaseItemCollectionView& view = View();
    view.OwnedObj->SetActive(item.CurrentStatus == Status::Owned);
    view.UnlockedObj->SetActive(item.CurrentStatus == Status::Unlocked);
    view.LockedObj->SetActive(item.CurrentStatus == Status::Locked);
    // No object stands for this status, so the bind stops here, with all three objects switched
    // off.
    if (item.CurrentStatus == Status::InProgress) throw engine::OutOfRangeError("status");

    // The image load and both listeners are tied to this binding, so it is renewed first; Dispose
    // ends the same binding.
    const engine::Lifetime binding = binding_.Renew();
    LoadCellSprite(binding, images_, view.ItemImage, item.ItemBlueprintRecord->ImageAddress);
    view.PriceText->text = std::to_string(item.ShopBlueprintRecord->Price);
    view.SelectButton->onClick.Add({binding, [model] { model->OnSelected(*model); }});
    view.BuyItemButton->onClick.Add({binding, [model] { model->OnBuy(*model); }});
}

}  // namespace veyra::Collection::Elements
