/*
 * Stores each value under its snake case key, collects real changes in ChangedProps and then
 * announces them. A new location also passes through here a second time, as the previous one.
 */
#include "services/analytics/user_properties.h"

#include "engine/core/console.h"
#include "framework/text/string_extension.h"
#include "services/analytics/analytic_services.h"

namespace kivo {

void UserProperties::Set(std::string_view key, AnalyticValue value) {
    if (IsNull(value)) return;
    const std::string snake = ToSnakeCase(key);
    // Stores the new value and compares the old one in a single lookup.
    if (std::exchange(store_[snake], value) == value) return;
    ChangedProps.insert_or_assign(snake, std::move(value));
    PropertyChanged(key);
}

void UserProperties::Set(Text property, const std::optional<std::string>& value) {
    const bool isLocation = property.name == Location.name;
    // Read before the store is overwritten. Going from "A" to "B" gives LocationPrev "A".
    const auto before = isLocation ? Get(Location) : std::nullopt;
    if (value) Set(property.name, *value);
    if (!isLocation || before == value) return;
    Set(LocationPrev, before);
    analyticServices_.Track(LocationChange{.LocationNext = value, .LocationPrev = before});
}

const AnalyticValue* UserProperties::Find(std::string_view key, const AnalyticValue& like,
                                          engine::TypeId type) const {
    const std::string snake = ToSnakeCase(key);
    const auto stored = store_.find(snake);
    if (stored == store_.end()) return nullptr;
    // Equal indexes mean the same variant alternative, which the std::get in Get relies on.
    if (stored->second.index() == like.index()) return &stored->second;
    engine::LogError(fmt::format("attempted to get {} by wrong type {}", snake, type.Name()));
    return nullptr;
}

}  // namespace kivo
