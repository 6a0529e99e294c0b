/*
 * Checks events against Firebase's naming and length rules and sends those that pass. An event's
 * name is checked first, then each key and value of its data, and only then are the values
 * converted to the types that the client takes. User properties go a separate way, with one client
 * call for each changed entry.
 */
#include "services/analytics/firebase/firebase_analytic_tracker.h"

#include <algorithm>

#include "engine/core/console.h"

namespace kivo {

namespace {

using Parameter = sdk::IFirebaseAnalyticsClient::Parameter;

constexpr int kLongestName = 40;
constexpr int kLongestValue = 100;

// Skips UTF-8 continuation bytes, whose top two bits are 10. "é" is the bytes c3 a9: c3 & c0 is c0
// and counts, a9 & c0 is 80 and does not, so its length is 1.
auto CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Stops at the first bad entry, so an event with several of them logs just one error.
bool CheckConventions(const AnalyticValues& data) {
    using namespace FirebaseExtension;
    for (const auto& [key, value] : data) {
        if (const auto verdict = IsNameValid(key); verdict != kValid) {
            engine::LogError(fmt::format("Parameter name error: [{}, {}] {}", key, TextOf(value), verdict));
            return false;
        }
        if (const auto verdict = IsParameterValueValid(value); verdict != kValid) {
            engine::LogError(fmt::format("Parameter value error: {} {}", TextOf(value), verdict));
            return false;
        }
    }
    return true;
}

// Widens 32-bit integers and floats to their 64-bit forms. A value of none of the types tested
// here goes out as JSON text.
Parameter::Value ToParameterValue(const AnalyticValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::int64_t{*number};
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return double{*number};
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return JsonOf(value);
}

}  // namespace

std::string_view FirebaseExtension::IsNameValid(std::string_view name) {
    if (CountCharacters(name) > kLongestName) return "Name is too long";
    // The empty test must come first, because front() on an empty view is undefined.
    if (name.empty() || !IsLetter(name.front())) return "Name does not start with letter";
    if (!std::ranges::all_of(name, IsNameCharacter)) return "Name contains special characters";
    // The underscore is part of the match and case counts: "ga_level" is refused, "game_level"
    // passes.
    for (const char* prefix : {"firebase_", "google_", "ga_"}) {
        if (name.starts_with(prefix)) return "Name is reserved from google";
    }
    return kValid;
}

std::string_view FirebaseExtension::IsParameterValueValid(const AnalyticValue& value) {
    // Numbers are measured too, by their text. Exactly 100 characters still pass, 101 do not.
    return CountCharacters(TextOf(value)) > kLongestValue ? "Parameter too long" : kValid;
}

void FirebaseAnalyticTracker::OnChangedProps(const AnalyticValues& changedProps) {
    for (const auto& [key, value] : changedProps) client_.SetUserProperty(key, JsonOf(value));
}

void FirebaseAnalyticTracker::OnEvent(const std::string& name, const std::optional<AnalyticValues>& data) {
    if (const auto verdict = FirebaseExtension::IsNameValid(name); verdict != FirebaseExtension::kValid) {
        return engine::LogError(fmt::format("Firebase: Event name error: {} {}", name, verdict));
    }
    if (!data) {
        client_.LogEvent(name, {});
        return engine::LogInfo("Firebase: OnEvent - " + name);
    }
    if (!CheckConventions(*data)) return;

    engine::LogInfo(fmt::format("Firebase: OnEvent - {} - {}", name, JsonOf(*data)));
    std::vector<Parameter> parameters;
    for (const auto& [key, value] : *data) parameters.push_back({key, ToParameterValue(value)});
    client_.LogEvent(name, parameters);
}

}  // namespace kivo
