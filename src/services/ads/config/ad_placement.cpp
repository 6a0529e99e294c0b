/*
 * Defines the predefined placements and the lookup of placements by name. Both name maps live in
 * one Registries object, which engine::System hands out and whose constructor fills them.
 * PlacementWithName then adds names to the placement map as they are asked for.
 */
#include "services/ads/config/ad_placement.h"

#include "engine/core/engine.h"

namespace kivo {
namespace {

// The constructor copies the AdPlacement constants defined below, so it must not run before they
// are initialised, for instance from another file's static initialiser.
struct Registries {
    Registries() {
        for (const char* name :
             {"Default", "Startup", "Home Screen", "Main Menu", "Game Screen", "Achievements", "Quests",
              "Pause", "Level Start", "Level Complete", "Turn Complete", "IAP Store", "Item Store",
              "Game Over", "Leaderboard", "Settings", "Quit"}) {
            locations.emplace(name, AdLocation{name});
        }
        using P = AdPlacement;
        // Default is left out because its name is empty and PlacementWithName answers that name
        // before it looks in the map.
        for (const P& placement :
             {P::Startup, P::HomeScreen, P::MainMenu, P::GameScreen, P::Achievements, P::LevelStart,
              P::LevelComplete, P::TurnComplete, P::Quests, P::Pause, P::IAPStore, P::ItemStore, P::GameOver,
              P::Leaderboard, P::Settings, P::Quit}) {
            placements.emplace(placement.Name, placement);
        }
    }

    AdLocation::Registry locations;
    AdPlacement::Registry placements;
};

}  // namespace

// The name is empty, not "Default": asking PlacementWithName for "Default" registers another
// placement, unequal to this one.
const AdPlacement AdPlacement::Default{};
const AdPlacement AdPlacement::Startup{"Startup"};
const AdPlacement AdPlacement::HomeScreen{"Home_Screen"};
const AdPlacement AdPlacement::MainMenu{"Main_Menu"};
const AdPlacement AdPlacement::GameScreen{"Game_Screen"};
const AdPlacement AdPlacement::Achievements{"Achievements"};
const AdPlacement AdPlacement::LevelStart{"Level_Start"};
const AdPlacement AdPlacement::LevelComplete{"Level_Complete"};
const AdPlacement AdPlacement::TurnComplete{"Turn_Complete"};
const AdPlacement AdPlacement::Quests{"Quests"};
const AdPlacement AdPlacement::Pause{"Pause"};
const AdPlacement AdPlacement::IAPStore{"IAP_Store"};
const AdPlacement AdPlacement::ItemStore{"Item_Store"};
const AdPlacement AdPlacement::GameOver{"Game_Over"};
const AdPlacement AdPlacement::Leaderboard{"Leaderboard"};
const AdPlacement AdPlacement::Settings{"Settings"};
const AdPlacement AdPlacement::Quit{"Quit"};

AdLocation::Registry& AdLocation::Map() {
    return engine::System<Registries>().locations;
}

AdPlacement::Registry& AdPlacement::CustomPlacements() {
    return engine::System<Registries>().placements;
}

const AdPlacement& AdPlacement::PlacementWithName(std::string_view name) {
    if (name.empty()) return Default;
    Registry& registry = CustomPlacements();
    if (const auto known = registry.find(name); known != registry.end()) return known->second;
    // A std::map never moves its elements, so the returned reference stays valid while further
    // names are added, until its own entry is erased.
    return registry.emplace(name, AdPlacement{std::string(name)}).first->second;
}

}  // namespace kivo
