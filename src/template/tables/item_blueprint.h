#pragma once

#include <string>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// Something the player can own.
struct VeyraItemRecord {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string ImageAddress;
    std::string Category;
    /// Owned from the start, and its category's first choice.
    bool IsDefaultItem = false;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(VeyraItemRecord, (), Id, Name, Description, ImageAddress, Category, IsDefaultItem)
};

struct VeyraItemBlueprint : kivo::GenericBlueprintReaderByRow<std::string, VeyraItemRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraItem", true}; }
    DESCRIBE(VeyraItemBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
