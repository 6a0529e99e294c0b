#pragma once

#include <string>

#include "framework/tables/blueprint_reader_by_row.h"
#include "template/tables/unlock_type.h"

namespace veyra {

/// How an item is got.
struct VeyraShopRecord {
    std::string Id;
    veyra::UnlockType UnlockType = veyra::UnlockType::None;
    std::string CurrencyID;
    /// In that currency; for `Ads`, the number of ads.
    int Price = 0;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(VeyraShopRecord, (), Id, UnlockType, CurrencyID, Price)
};

struct VeyraShopBlueprint : kivo::GenericBlueprintReaderByRow<std::string, VeyraShopRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraShop", true}; }
    DESCRIBE(VeyraShopBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
