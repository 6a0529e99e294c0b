#pragma once

#include <set>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/type_id.h"

namespace kivo {

/// One tracker's routing: which events it sends, and under what names.
struct AnalyticsEventCustomizationConfig {
    /// Events of exactly these classes are not sent: `engine::TypeId::Of<Heartbeat>()`.
    std::set<engine::TypeId> IgnoreEvents;
    /// Unless it is empty, only events that end up with one of these names are sent.
    std::set<std::string> IncludeEvents;
    /// The names sent for event classes and parameters. Any other goes out in snake case.
    engine::OrderedMap<std::string, std::string> CustomEventKeys;
};

}  // namespace kivo
