/*
 * Finds the ad unit id for a named placement.
 */
#include "services/ads/ad_placement_helper.h"

namespace kivo::AdPlacementHelper {

std::optional<std::string> TryGetPlacementId(const std::string& place, const CrossPlatformValue& defaultId,
                                             const PlacementIds& customIds) {
    const AdPlacement& placement = AdPlacement::PlacementWithName(place);
    // The default placement does not look into customIds, and a custom one does not fall back on
    // defaultId.
    std::string id = placement == AdPlacement::Default ? defaultId.DefaultValue()
                                                       : FindIdForPlacement(customIds, placement);
    // An id left blank in the settings counts the same as a missing entry.
    if (id.empty()) return std::nullopt;
    return id;
}

std::string FindIdForPlacement(const PlacementIds& customIds, const AdPlacement& placement) {
    const auto entry = customIds.find(placement);
    return entry == customIds.end() ? "" : entry->second.DefaultValue();
}

}  // namespace kivo::AdPlacementHelper
