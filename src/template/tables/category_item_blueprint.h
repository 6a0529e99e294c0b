/*
 * Describes the category table, whose rows become records keyed by a string.
 */
#pragma once

#include <string>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// A tab of the item collection.
struct VeyraCategoryItemRecord {
    std::string Id;
    std::string Icon;
    std::string Title;

    // Must name the column behind the blueprint's `std::string` key, so its type and that of `Id`
    // have to agree.
    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(VeyraCategoryItemRecord, (), Id, Icon, Title)
};

struct VeyraCategoryItemBlueprint : kivo::GenericBlueprintReaderByRow<std::string, VeyraCategoryItemRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraCategoryItem", true}; }
    DESCRIBE(VeyraCategoryItemBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
