#pragma once

#include <optional>
#include <string>

#include "services/ads/config/ad_network_settings.h"

namespace kivo::AdPlacementHelper {

/// The ad unit of a placement, if it has one: `defaultId` for the empty name, and for any other only its own.
std::optional<std::string> TryGetPlacementId(const std::string& place, const CrossPlatformValue& defaultId,
                                             const PlacementIds& customIds);

/// "" if it has none.
std::string FindIdForPlacement(const PlacementIds& customIds, const AdPlacement& placement);

}  // namespace kivo::AdPlacementHelper
