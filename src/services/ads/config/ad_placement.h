#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kivo {

/// The forerunner of AdPlacement, whose standard names have blanks in them.
struct AdLocation {
    using Registry = std::map<std::string, AdLocation, std::less<>>;

    /// The run's locations by name, the seventeen standard ones among them.
    static Registry& Map();

    const std::string& ToString() const { return Name; }
    bool operator==(const AdLocation&) const = default;

    std::string Name;
};

/// A named place in the game where an ad is shown. Placements of one name are equal.
struct AdPlacement : AdLocation {
    using Registry = std::map<std::string, AdPlacement, std::less<>>;

    /// The one without a name.
    static const AdPlacement Default;
    static const AdPlacement Startup, HomeScreen, MainMenu, GameScreen, Achievements, LevelStart,
        LevelComplete, TurnComplete, Quests, Pause, IAPStore, ItemStore, GameOver, Leaderboard, Settings,
        Quit;

    /// The run's placements by name: the predefined ones, and every other that has been asked for.
    static Registry& CustomPlacements();
    /// Registers a name that is new. The empty name gives Default.
    static const AdPlacement& PlacementWithName(std::string_view name);

    /// For reading settings; registers nothing.
    static std::optional<AdPlacement> Parse(std::string_view name) { return AdPlacement{std::string(name)}; }
};

}  // namespace kivo

template <>
struct std::hash<kivo::AdPlacement> {
    std::size_t operator()(const kivo::AdPlacement& placement) const {
        return std::hash<std::string>()(placement.Name);
    }
};
