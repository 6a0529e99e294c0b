#pragma once

#include "framework/injection/dependency_container.h"
#include "game/app/game_signals.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/states/car_deadly_states.h"
#include "game/classic/states/car_resting_states.h"
#include "game/classic/states/car_state_manager.h"
#include "support/ui_test.h"

namespace drivlo {

/// The whole game, with a finger to play it.
class LevelTest : public test::UiTest {
protected:
    ~LevelTest() override { StopEngine(); }

    /// Fractions of the draw panel, from its bottom left.
    using Stroke = std::vector<engine::Vec2>;

    /// Makes the first level a map of these pieces, with its finish at x = 44.
    void UseMap(std::string_view pieces);
    /// Starts the game, as a new player or with the last launch's save, and runs no frame.
    void Launch(bool isNewPlayer = true);
    /// Launches as a new player, and goes on to the tap that starts the level.
    void StartLevel();
    /// Waits for the panel, and drags through the points.
    void Draw(const Stroke& stroke, bool releases = true);
    void Replay();

    template <class T>
    static T& Get() {
        return kivo::GetCurrentContainer().Resolve<T>();
    }

    template <class State>
    [[nodiscard]] bool Reaches() {
        return RunUntil([] { return dynamic_cast<State*>(Get<CarStateManager>().CurrentState()); });
    }

    static Car& TheCar() { return *Get<CarController>().CurrentCar; }
    /// From the map's start point.
    static engine::Vec3 Head();

    /// Whether each attempt that ended was a win.
    std::vector<bool> outcomes;

private:
    test::TempDir dataFolders_;
    int players_ = 0;
};

}  // namespace drivlo
