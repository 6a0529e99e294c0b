#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "template/tables/unlock_type.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {

class VeyraInventoryDataController;
struct VeyraItemRecord;
struct VeyraShopRecord;

/// How the player stands with one item.
struct VeyraItemData {
    VeyraItemData() = default;
    VeyraItemData(std::string id, const VeyraShopRecord* shopRecord, const VeyraItemRecord* itemRecord,
                  Status status = Status::Locked);

    /// Whether `a` comes before `b`: by status, owned first, then by the ads left to watch, then by id. A
    /// missing item comes first.
    static bool DefaultComparerInstance(const std::shared_ptr<VeyraItemData>& a,
                                        const std::shared_ptr<VeyraItemData>& b);

    std::string Id;
    Status CurrentStatus = Status::Locked;
    /// Rewarded ads still to watch for an item that is unlocked that way.
    int RemainingAdsProgress = 0;

    // Not stored. Null until the tables have loaded, and for an item that its table lacks.
    const VeyraShopRecord* ShopBlueprintRecord = nullptr;
    const VeyraItemRecord* ItemBlueprintRecord = nullptr;

    DESCRIBE(VeyraItemData, (), Id, CurrentStatus, RemainingAdsProgress)
};

/// One currency. Only the inventory controller changes `Value` and `TotalEarned`.
struct VeyraCurrencyData {
    std::string Id;
    int Value = 0;
    /// The sum of every rise of `Value`.
    int TotalEarned = 0;
    /// The cap on `Value`: the table's, as it was when the player first touched the currency.
    int MaxValue = 0;

    DESCRIBE(VeyraCurrencyData, (), Id, Value, TotalEarned, MaxValue)
};

struct VeyraInventoryData final : VeyraLocalData<VeyraInventoryDataController> {
    void OnDataLoaded() override;

    engine::OrderedMap<std::string, std::string> CategoryToChosenItem;
    engine::OrderedMap<std::string, std::shared_ptr<VeyraItemData>> IDToItemData;
    engine::OrderedMap<std::string, std::shared_ptr<VeyraCurrencyData>> IDToCurrencyData;

    DESCRIBE(VeyraInventoryData, (VeyraLocalData), CategoryToChosenItem, IDToItemData, IDToCurrencyData)
};

}  // namespace veyra
