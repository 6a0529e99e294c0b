/*
 * Stands in for the Firebase, Adjust, ByteBrew and Facebook clients by recording what they are
 * sent. Calls pass through the local Write, which adds the service's name and hands the parameters
 * to the journal as a JSON object. JsonOf and TableOf convert the clients' differing parameter
 * lists to that form. Start-up results arrive through Later, and the remote values and Facebook's
 * success come from the Script.
 */
#include "sdk/stand_ins/analytics_stand_ins.h"

#include <nlohmann/json.hpp>

#include "sdk/stand_ins/analytics_journal.h"
#include "sdk/stand_ins/script.h"

namespace sdk {

namespace {

using engine::Json;

// Does nothing itself, and only gives the object the component that the client interface calls
// for.
class ByteBrewBehaviour final : public engine::Component {};

// The default is an empty object, so a call without parameters is written with {} and not with
// null.
void Write(std::string_view service, std::string_view name, const Json& parameters = Json::object()) {
    engine::System<AnalyticsJournal>().Write(service, name, parameters);
}

// The held value keeps its type in JSON: an int stays a number, a bool becomes true or false, and
// text is quoted.
template <class... Types>
Json JsonOf(const std::variant<Types...>& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// Absent text becomes null, so the parameter's name still shows in the journal.
Json JsonOf(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// Works for a pair or for a struct of two fields, since both unpack into a name and a value. If a
// name occurs twice, the later value replaces the earlier one.
Json TableOf(const auto& parameters) {
    Json table = Json::object();
    for (const auto& [name, value] : parameters) table[name] = JsonOf(value);
    return table;
}

}  // namespace

void FirebaseAnalyticsStandIn::SetUserId(const std::string& userId) {
    Write("firebase", "set_user_id", {{"user_id", userId}});
}

void FirebaseAnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    // The property's name becomes the key: "level" and "3" are written as {"level":"3"}.
    Write("firebase", "set_user_property", {{name, value}});
}

void FirebaseAnalyticsStandIn::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // The event's own name becomes the name of the line, where the setters above use fixed ones.
    Write("firebase", name, TableOf(parameters));
}

void AdjustStandIn::InitSdk(const AdjustConfig& config) {
    // Only kept here, so that it can be called from outside later.
    attributionChanged = config.attributionChanged;
    const bool isProduction = config.environment == AdjustConfig::Environment::Production;
    Write("adjust", "init_sdk", {{"environment", isProduction ? "production" : "sandbox"}});
}

void AdjustStandIn::TrackEvent(const AdjustEvent& event) {
    Write("adjust", event.token, TableOf(event.callbackParameters));
}

void AdjustStandIn::RequestAppTrackingAuthorization() {
    Write("adjust", "request_app_tracking_authorization");
}

void AdjustStandIn::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    Write("adjust", "track_ad_revenue",
          {{"source", revenue.source},
           {"revenue", revenue.revenue},
           {"currency", revenue.currency},
           {"network", revenue.network},
           {"unit", revenue.unit},
           {"placement", revenue.placement}});
}

void ByteBrewStandIn::AddComponentTo(engine::SceneObject& object) {
    object.AddComponent<ByteBrewBehaviour>();
}

void ByteBrewStandIn::Initialize() {
    Write("bytebrew", "initialize");
    // IsInitialized stays false until this callback runs, so callers have to wait for it as they
    // would for a real start.
    Later({this, [this] { isInitialized_ = true; }});
}

void ByteBrewStandIn::NewCustomEvent(const std::string& name, const Parameters& parameters) {
    Write("bytebrew", name, TableOf(parameters));
}

void ByteBrewStandIn::SetCustomUserDataAttribute(const std::string& key, const Attribute& value) {
    Write("bytebrew", "set_user_attribute", {{key, JsonOf(value)}});
}

void ByteBrewStandIn::TrackAdEvent(const AdEvent& event) {
    Write("bytebrew", "track_ad_event",
          {{"placement_type", event.placementType},
           {"ad_provider", event.adProvider},
           {"ad_unit_name", event.adUnitName},
           {"ad_location", event.adLocation},
           {"revenue", event.revenue}});
}

void ByteBrewStandIn::RemoteConfigsUpdated(engine::Callback<> onUpdated) {
    NoteCall("bytebrew.RemoteConfigsUpdated");
    // When the device is unreachable the callback is dropped, so a caller must not count on
    // hearing back.
    if (engine::System<engine::Device>().settings.isReachable) Later(std::move(onUpdated));
}

std::string ByteBrewStandIn::GetRemoteConfigForKey(const std::string& key,
                                                   const std::string& defaultValue) const {
    // Looked up on every call, so a change to the Script shows at once, whether or not
    // RemoteConfigsUpdated was called.
    const auto& values = engine::System<Script>().byteBrewRemoteValues;
    const auto value = values.find(key);
    return value == values.end() ? defaultValue : value->second;
}

void FacebookStandIn::Init(engine::Callback<> onEnded, engine::Callback<bool>) {
    Write("facebook", "init");
    Later({this, [this, onEnded] {
               // The Script decides whether the start works, and is read only now. The flag comes
               // before onEnded, which runs either way and can learn the outcome from
               // IsInitialized.
               isInitialized_ = engine::System<Script>().facebookStarts;
               onEnded();
           }});
}

void FacebookStandIn::ActivateApp() {
    Write("facebook", "activate_app");
}

}  // namespace sdk
