#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace engine {
class ContainerBuilder;
class Transform;
}  // namespace engine

namespace drivlo {

class DrawLineCarPark;
class Map;
class RuntimeCircleClipper;

// The main mode.

/// The player tapped to play.
struct StartPlaySignal {};

struct MapSpawnedSignal {
    /// Empty when the level has no map.
    engine::Handle<drivlo::Map> Map;
};

/// Shows or hides the draw panel.
struct DrawControllerSignal {
    bool IsActive = false;
};

/// The player released a stroke. Its points and the panel's corners are in the interface's world space.
struct FinishDrawLineSignal {
    std::vector<engine::Vec3> LinePositions;
    engine::Vec3 BottomLeftPos;
    engine::Vec3 TopRightPos;
};

/// The car won or lost.
struct LevelEndSignal {
    bool IsSuccess = false;
    int Level = 0;
    bool IsChallengeMap = false;
};

/// The win screen has closed, so a challenge may have been unlocked.
struct ChallengeSignal {
    engine::Callback<> OnCloseChallengePopup;
};

// The car park.

struct LevelCarParkStartedSignal {
    int Level = 0;
};

struct LevelCarParkSkippedSignal {
    int Level = 0;
    int Time = 0;
};

struct LevelCarParkEndSignal {
    int Level = 0;
    bool IsWin = false;
    int Time = 0;
    std::optional<std::map<std::string, int>> CurrentIdToValue;
};

/// One start pose for each car.
struct MapCarParkSpawnedSignal {
    std::vector<engine::Vec3> ListPositionsCar;
    std::vector<engine::Quat> ListQuaternionsCar;
};

/// Hands a map's drawing context to the path input.
struct DrawLineCarParkSignal {
    using StartAndEnd = std::pair<engine::Handle<engine::Transform>, engine::Handle<engine::Transform>>;

    engine::Handle<drivlo::DrawLineCarPark> DrawLineCarPark;
    std::vector<StartAndEnd> ListStartAndEndPositions;
    engine::Handle<drivlo::RuntimeCircleClipper> RuntimeCircleClipper;
};

/// The player finished a car's path.
struct FinishDrawMultiLineSignal {
    std::vector<std::vector<engine::Vec3>> LinePositions;
    int IndexCar = 0;
    /// Whether the path ends on that car's parking spot.
    bool CanParking = false;
};

struct ShakeCameraSignal {};
struct ClearLineSignal {};
struct ResetLevelCarParkSignal {};
/// Hides the tutorial's hand.
struct TutorialCarParkSignal {};
/// Shows the coins again.
struct ResetCoinSignal {};

struct SignalDeclarationCarParkInstaller {
    /// Declares the signals of both modes.
    static void RegisterSignalDeclarationCarPark(engine::ContainerBuilder& builder);
};

}  // namespace drivlo
