/*
 * Sets up a run of the game, moves it on and ends it. The constructor prepares the device, the
 * display, the engine's types and the asset folders before StartGame, which loads its first
 * templates from those folders.
 */
#include "game/app/game.h"

#include "engine/assets/asset_database.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/engine_types.h"
#include "game/app/start_game.h"

namespace drivlo {

using engine::System;

Game::Game(const GameSettings& settings) : engine_(settings.engine) {
    auto& device = System<engine::Device>();
    device.OpenDataFolder(settings.dataFolder);
    if (!settings.deepLink.empty()) device.OpenDeepLink(settings.deepLink);
    System<engine::Display>() = {.width = settings.viewSize.x, .height = settings.viewSize.y};

    engine::RegisterEngineTypes(engine::Types());
    engine::Assets().AddRoot(engine::ShippedAssetFolder());
    // Added after the shipped folder, over which this content is to lie.
    if (!settings.extraAssets.empty()) engine::Assets().AddRoot(settings.extraAssets);
    StartGame();
}

Game::~Game() {
    // The body of a destructor runs before the members are destroyed, so engine_ is still alive
    // while the device quits.
    System<engine::Device>().Quit();
}

void Game::Advance(double seconds) {
    // The clock is told of the time that passed, but no frame is run.
    if (System<engine::Device>().IsPaused()) return engine_.clock.Skip(seconds);
    engine_.Step(seconds);
}

}  // namespace drivlo
