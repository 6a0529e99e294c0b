#pragma once

#include <vector>

#include "engine/animation/timeline_player.h"

namespace kivo {

/// Sits beside a timeline player: drives it while it is in manual mode, and tells its time every frame.
class TimelinePlayerHelper final : public engine::Component {
public:
    engine::Handle<engine::TimelinePlayer> timelinePlayer;
    /// What PlayTimeScale was last given. Nothing acts on them.
    double StartTime = 0;
    double EndTime = 0;

    void AddOnUpdate(const engine::Callback<double>& callback);
    void RemoveOnUpdate(const engine::Callback<double>& callback);
    const std::vector<engine::Callback<double>>& RegisteredActions() const { return registeredActions_; }

    float TimeScale() const { return timeScale_; }
    /// Any scale but 1 puts the player in manual mode, where it stays.
    void SetTimeScale(float timeScale);

private:
    void OnCreate() override;
    void Update() override;

    engine::Event<double> onUpdate_;
    std::vector<engine::Callback<double>> registeredActions_;
    float timeScale_ = 1;

    DESCRIBE(TimelinePlayerHelper, (Component))
};

}  // namespace kivo
