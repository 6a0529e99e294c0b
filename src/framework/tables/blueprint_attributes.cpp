/*
 * Finds the marker that a table's own class wrote, as opposed to one it inherited.
 */
#include "framework/tables/blueprint_attributes.h"

namespace kivo {

const BlueprintReaderAttribute* BlueprintReaderAttribute::Of(const engine::Type& table) {
    const auto* found = table.FindAttribute<BlueprintReaderAttribute>();
    const auto place = [](const BlueprintReaderAttribute& marker) {
        return std::pair(std::string_view(marker.writtenAt.file_name()), marker.writtenAt.line());
    };
    for (const engine::Type::Base& base : table.bases) {
        const auto* inherited = base.type->FindAttribute<BlueprintReaderAttribute>();
        // The same file and line as a base's marker means that the class wrote none itself.
        if (inherited && place(*inherited) == place(*found)) return nullptr;
    }
    return found;
}

}  // namespace kivo
