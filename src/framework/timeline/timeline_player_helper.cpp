/*
 * Each frame, advances and evaluates a player in manual mode, then passes the player's time, in
 * whatever mode it is, to the registered callbacks.
 */
#include "framework/timeline/timeline_player_helper.h"

#include <algorithm>
#include <cmath>

namespace kivo {

void TimelinePlayerHelper::AddOnUpdate(const engine::Callback<double>& callback) {
    onUpdate_.Add(callback);
    // Kept beside the event so that callers can list what is registered; adding and removing must
    // change both.
    registeredActions_.push_back(callback);
}

void TimelinePlayerHelper::RemoveOnUpdate(const engine::Callback<double>& callback) {
    onUpdate_.Remove(callback);
    const auto registered = std::ranges::find(registeredActions_, callback);
    if (registered != registeredActions_.end()) registeredActions_.erase(registered);
}

void TimelinePlayerHelper::SetTimeScale(float timeScale) {
    timeScale_ = timeScale;
    if (std::abs(timeScale - 1) > 0.001f) timelinePlayer->updateMode = engine::TimelineUpdateMode::Manual;
}

void TimelinePlayerHelper::OnCreate() {
    if (!timelinePlayer) timelinePlayer = GetComponent<engine::TimelinePlayer>();
}

void TimelinePlayerHelper::Update() {
    if (!timelinePlayer) return;
    if (timelinePlayer->updateMode == engine::TimelineUpdateMode::Manual) {
        // At scale 2, a frame of 0.02 moves the time by 0.04; scale 0 holds it.
        timelinePlayer->time += engine::Time().Delta() * timeScale_;
        timelinePlayer->Evaluate();
    }
    onUpdate_(timelinePlayer->time);
}

}  // namespace kivo
