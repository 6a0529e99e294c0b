/*
 * Describes a table read by column, where the values land in the blueprint's own fields instead of
 * in one record per row.
 */
#pragma once

#include <string>

#include "framework/tables/blueprint_reader.h"

namespace veyra {

struct VeyraMiscParamBlueprint : kivo::GenericBlueprintReaderByCol {
    std::string PolicyAddress;
    std::string TermsAddress;

    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraMiscParam", true}; }
    DESCRIBE(VeyraMiscParamBlueprint, (GenericBlueprintReaderByCol), PolicyAddress, TermsAddress)
};

}  // namespace veyra
