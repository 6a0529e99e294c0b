/*
 * Fills a two-tab collection screen from the shop table and lets the player take items from it.
 * BindData turns the shop rows that are items into models_ and ends on the character tab, so the
 * list stays hidden until the items tab is pressed and SelectTab hands the models to the adapter.
 * Selecting or buying an entry refreshes that adapter, and buying first records the item as owned
 * in the inventory.
 */
#include "template/collection/simple_collection_screen.h"

#include "framework/screens/screen_manager.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace veyra {

VeyraCollectionScreenPresenter::VeyraCollectionScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    const VeyraItemBlueprint& items, const VeyraShopBlueprint& shop, VeyraInventoryDataController& inventory)
    : VeyraBaseScreenPresenter(signalBus, logger),
      screenManager_(screenManager),
      items_(items),
      shop_(shop),
      inventory_(inventory) {}

void VeyraCollectionScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    View().HomeButton->onClick.Add(
        {this, [this] { screenManager_.OpenScreen<VeyraHomeSimpleScreenPresenter>(); }});
    View().CharactersButton->Button().onClick.Add({this, [this] { SelectTab(CatCharacter); }});
    View().ItemsButton->Button().onClick.Add({this, [this] { SelectTab(CatItem); }});
}

engine::Task<> VeyraCollectionScreenPresenter::BindData() {
    models_.clear();
    // The index counts shop rows, not models, which is why it is raised before the filter. Rows of
    // character, item, item give two models with Index 1 and 2.
    for (int index = -1; const auto& [id, offer] : shop_) {
        ++index;
        // The shop may list an id that the item table lacks, so contains has to come before the
        // lookup.
        if (!items_.contains(id) || items_[id].Category != CatItem) continue;
        auto model = std::make_shared<ItemModel>();
        model->Index = index;
        model->VeyraItemInventoryData = inventory_.GetItemData(id);
        model->Category = CatItem;
        model->OnBuy = {this, &VeyraCollectionScreenPresenter::OnBuy};
        model->OnSelected = {this, [this] { View().ItemCollectionAdapter->Refresh(); }};
        models_.push_back(std::move(model));
    }
    // This hides the adapter without filling it; models_ reaches it on the first press of the
    // items tab.
    SelectTab(CatCharacter);
    return {};
}

// Both buttons are set from one bool, so exactly one is on. A category other than CatItem counts
// as the character side.
void VeyraCollectionScreenPresenter::SelectTab(std::string_view category) {
    const bool isItems = category == CatItem;
    View().ItemCollectionAdapter->Object().SetActive(isItems);
    if (isItems) View().ItemCollectionAdapter->InitItemAdapter(models_);
    View().CharactersButton->SetOnOff(!isItems);
    View().ItemsButton->SetOnOff(isItems);
}

void VeyraCollectionScreenPresenter::OnBuy(const ItemModel& model) {
    inventory_.UpdateStatusItemData(model.VeyraItemInventoryData->Id, Status::Owned);
    View().ItemCollectionAdapter->Refresh();
}

}  // namespace veyra
