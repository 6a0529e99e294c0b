#pragma once

#include <memory>

#include "engine/animation/timeline.h"
#include "engine/assets/asset.h"

namespace engine {

/// What moves a timeline on. In `Manual` mode its user does, by setting the time and evaluating.
enum class TimelineUpdateMode { GameTime, UnscaledGameTime, Manual };
DESCRIBE_ENUM(TimelineUpdateMode, GameTime, UnscaledGameTime, Manual)

/// Plays a timeline once through. A track's error is logged and does not hold the timeline up.
class TimelinePlayer final : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    Asset<Timeline> timeline;
    bool playOnStart = false;
    TimelineUpdateMode updateMode = TimelineUpdateMode::GameTime;
    /// Seconds. A change shows at the next evaluation.
    double time = 0;
    /// Follows every Play once: at the end, at Stop, or when the player is switched off or destroyed.
    Event<TimelinePlayer&> stopped;

    /// This player's own copy of the asset, to bind, mute and edit. Null without an asset.
    Timeline* GetTimeline();
    double Duration();
    State GetState() const { return state_; }

    /// Plays on from `time` and shows that moment at once. A stopped player at the end starts over.
    void Play();
    void Pause();
    /// Leaves `time`, and whatever was animated, as they are.
    void Stop();
    /// Shows the timeline at `time`.
    void Evaluate() { Show(time); }

private:
    class Performance;

    void OnStart() override;
    void Update() override;
    void OnDisable() override { Finish(); }
    void OnDestroy() override { Finish(); }

    /// `since` is the time that playback has come from.
    void Show(double since);
    void EndPerformance();
    void Finish();

    std::shared_ptr<Timeline> original_;
    std::shared_ptr<Timeline> copy_;
    std::shared_ptr<Performance> performance_;
    State state_ = State::Stopped;

    DESCRIBE(TimelinePlayer, (Component), timeline, playOnStart, updateMode)
};

}  // namespace engine
