/*
 * Gives a playtest named facts about the running game, such as the current screen, the car's state
 * or the coins. A single table ties each name to a function that reads the value, usually from a
 * service found through the scene's container. FactIs compares one fact with a text, and StateLine
 * prints them all as JSON. Services are looked up anew on each read, so the facts follow scene
 * changes, and a fact whose service is absent reads as null.
 */
#include "playtest/facts.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/container/container.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "framework/injection/scene_scope.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/screen_presenter_core.h"
#include "game/app/game_records.h"
#include "game/car_park/car/car_park.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/progress/car_park_level_data.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/states/car_state_manager.h"
#include "playtest/playtest.h"
#include "playtest/sight.h"
#include "sdk/stand_ins/test_ad.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace playtest {
namespace {

using engine::Json;

// An absolute margin for comparing numbers: 3.9995 matches "4", 3.99 does not.
constexpr double kTolerance = 1e-3;

// A plain function pointer, so the table can be constexpr and its lambdas must not capture
// anything.
struct Fact {
    std::string_view name;
    /// Only looks, never changes the game. Gives null where the fact does not apply.
    Json (*read)(const Playtest& playtest);
};

/// Null in a scene that has no such service.
template <class Service>
Service* Find() {
    auto* scope = engine::GetWorld().FindComponent<kivo::SceneScope>();
    return scope ? scope->GetContainer().TryResolve<Service>() : nullptr;
}

/// The fact that `read` draws from a service, where the scene has it.
template <class Service, auto read>
Json From(const Playtest&) {
    // Both the service and the function are template arguments, which makes every instance an
    // ordinary function that fits Fact::read.
    Service* service = Find<Service>();
    return service ? Json(read(*service)) : Json();
}

Json Screen(kivo::IScreenManager& screens) {
    const kivo::ScreenPresenterPtr& screen = screens.CurrentActiveScreen().Value();
    // The cast gives null for an empty screen pointer as well as for a presenter of another kind,
    // so one test covers both.
    const auto* presenter = dynamic_cast<const kivo::ScreenPresenterCore*>(screen.get());
    if (!presenter || !presenter->HasView()) return nullptr;
    const kivo::BaseView& view = presenter->AnyView();
    // typeid on the reference gives the class of the actual view, not BaseView.
    return engine::ShortName(typeid(view));
}

Json CarId(const veyra::VeyraInventoryDataController& inventory) {
    const auto id = inventory.GetCurrentItemSelected(drivlo::CarInventoryController::kCategory);
    return id ? Json(*id) : Json();
}

Json CarState(const drivlo::CarStateManager& machine) {
    const veyra::IState<>* state = machine.CurrentState();
    return state ? Json(engine::ShortName(typeid(*state))) : Json();
}

// The axis is an index into the position: 0 for x, 1 for y.
template <int kAxis>
Json Head(const drivlo::CarController& cars) {
    return cars.CurrentCar ? Json(cars.CurrentCar->Head().Position()[kAxis]) : Json();
}

int Level(veyra::VeyraLevelDataController& levels) {
    return levels.CurrentLevel();
}

int ParkLevel(const drivlo::VeyraCarParkLevelData& record) {
    return record.CurrentLevel;
}

/// What each car is doing, such as "Win,Moving,Lose".
std::string ParkCars(const drivlo::CarParkController& controller) {
    constexpr std::string_view kPrefix = "CarPark";
    std::string states;
    for (const auto& car : controller.ListCurrentsCar()) {
        const drivlo::ICarParkState& state = car->CarParkState();
        // CarParkMovingState becomes MovingState here and Moving below. A name without "State" is
        // kept to its end, but a class name shorter than the prefix would make substr throw.
        const std::string name = engine::ShortName(typeid(state)).substr(kPrefix.size());
        states += (states.empty() ? "" : ",") + name.substr(0, name.rfind("State"));
    }
    // Without cars this is an empty string, not null.
    return states;
}

int Coins(const veyra::VeyraInventoryData& record) {
    const auto coins = record.IDToCurrencyData.find(drivlo::CoinKeyConstant::DefaultSoftCurrencyID);
    // A currency with no entry yet counts as 0 coins.
    return coins == record.IDToCurrencyData.end() ? 0 : coins->second->Value;
}

int EarnedCoins(const drivlo::CacheLocalData& attempt) {
    return attempt.EarnedCoin;
}

Json FullScreenAd(const Playtest&) {
    const auto format = sdk::TestAd::FullScreenFormat();
    if (format == sdk::AdFormat::Interstitial) return "interstitial";
    if (format == sdk::AdFormat::Rewarded) return "rewarded";
    return format == sdk::AdFormat::AppOpen ? "app_open" : "none";
}

// A new row here is enough for both functions below; its name is what a playtest writes.
constexpr Fact kFacts[] = {
    {"scene", [](const Playtest&) -> Json { return engine::GetWorld().ActiveScene().Name(); }},
    {"screen", From<kivo::IScreenManager, Screen>},
    {"car", From<veyra::VeyraInventoryDataController, CarId>},
    {"car_state", From<drivlo::CarStateManager, CarState>},
    {"head_x", From<drivlo::CarController, Head<0>>},
    {"head_y", From<drivlo::CarController, Head<1>>},
    {"panel", [](const Playtest&) -> Json { return IsDrawPanelShown(); }},
    {"level", From<veyra::VeyraLevelDataController, Level>},
    {"park_level", From<drivlo::VeyraCarParkLevelData, ParkLevel>},
    {"park_cars", From<drivlo::CarParkController, ParkCars>},
    {"coins", From<veyra::VeyraInventoryData, Coins>},
    {"earned_coins", From<drivlo::CacheLocalData, EarnedCoins>},
    {"ad", FullScreenAd},
    {"objects", [](const Playtest&) -> Json { return engine::GetWorld().ObjectCount(); }},
    {"errors", [](const Playtest& playtest) -> Json { return playtest.ErrorCount(); }},
};

}  // namespace

bool FactIs(const Playtest& playtest, std::string_view name, std::string_view value) {
    const Fact* fact = std::ranges::find(kFacts, name, &Fact::name);
    // A misspelled name throws instead of simply not matching, so it cannot pass for a fact that
    // is false.
    if (fact == std::end(kFacts)) throw engine::ArgumentError("There is no fact \"{}\"", name);
    const Json actual = fact->read(playtest);
    // Strings are compared directly, because dump() would put quotes around them.
    if (actual.is_string()) return actual.get_ref<const std::string&>() == value;
    // What is neither string nor number is compared by its JSON text, so "null" asks whether a
    // fact does not apply.
    if (!actual.is_number()) return actual.dump() == value;
    const auto number = engine::ParseNumber<double>(value);
    // A text that is no number never matches a numeric fact.
    return number && std::abs(actual.get<double>() - *number) < kTolerance;
}

std::string StateLine(const Playtest& playtest) {
    Json state;
    // Facts that do not apply are kept as null, so the line has the same keys in every scene.
    for (const Fact& fact : kFacts) state[fact.name] = fact.read(playtest);
    return state.dump();
}

}  // namespace playtest
