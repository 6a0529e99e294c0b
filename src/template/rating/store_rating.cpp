/*
 * Starts the store rating through the given service and keeps a mark in the preferences that it
 * was started.
 */
#include "template/rating/store_rating.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "framework/logging/log_service.h"

namespace veyra {

engine::Task<> DummyStoreRatingService::LaunchStoreRating() {
    logService_.LogWithColor("Launch Rating", engine::Color{0, 1, 1, 1});
    return {};
}

void VeyraStoreRatingHandler::LaunchStoreRating() {
    storeRatingService_.LaunchStoreRating();
    // Set without waiting for the task above, so the mark records the launch and not its outcome.
    engine::System<engine::Preferences>().SetString(StoreRatingLocalDataKey, "TRUE");
}

bool VeyraStoreRatingHandler::IsRated() const {
    // Only the key's presence counts, not the value stored under it.
    return engine::System<engine::Preferences>().HasKey(StoreRatingLocalDataKey);
}

}  // namespace veyra
