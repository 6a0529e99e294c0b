/*
 * Fills an item's record from its table rows, orders items for lists and rids the loaded maps of
 * empty entries, so that code walking them can dereference what it finds.
 */
#include "template/inventory/inventory_data.h"

#include <tuple>

#include "template/tables/shop_blueprint.h"

namespace veyra {
namespace {

void DropNulls(auto& map) {
    // erase returns the following entry, so the loop never steps from an erased one.
    for (auto entry = map.begin(); entry != map.end();)
        entry = entry->second ? std::next(entry) : map.erase(entry);
}

}  // namespace

VeyraItemData::VeyraItemData(std::string id, const VeyraShopRecord* shopRecord,
                             const VeyraItemRecord* itemRecord, Status status)
    : Id(std::move(id)),
      CurrentStatus(status),
      ShopBlueprintRecord(shopRecord),
      ItemBlueprintRecord(itemRecord) {
    // For such an item the price counts ads: a Price of 3 leaves 3 to watch.
    if (shopRecord && SharesFlag(shopRecord->UnlockType, UnlockType::Ads))
        RemainingAdsProgress = shopRecord->Price;
}

bool VeyraItemData::DefaultComparerInstance(const std::shared_ptr<VeyraItemData>& a,
                                            const std::shared_ptr<VeyraItemData>& b) {
    if (!a || !b) return !a && b;
    return std::tie(a->CurrentStatus, a->RemainingAdsProgress, a->Id) <
           std::tie(b->CurrentStatus, b->RemainingAdsProgress, b->Id);
}

void VeyraInventoryData::OnDataLoaded() {
    DropNulls(IDToItemData);
    DropNulls(IDToCurrencyData);
}

}  // namespace veyra
