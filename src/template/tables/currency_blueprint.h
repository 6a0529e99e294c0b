#pragma once

#include <string>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// Something the player holds an amount of.
struct VeyraCurrencyRecord {
    std::string Id;
    std::string Name;
    std::string IconAddressable;
    /// A balance at or above this is full.
    int Max = 0;
    /// The asset that flies to the counter.
    std::string FlyingObject;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(VeyraCurrencyRecord, (), Id, Name, IconAddressable, Max, FlyingObject)
};

struct VeyraCurrencyBlueprint : kivo::GenericBlueprintReaderByRow<std::string, VeyraCurrencyRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraCurrency", true}; }
    DESCRIBE(VeyraCurrencyBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
