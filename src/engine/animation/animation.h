#pragma once

#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/assets/asset.h"

namespace engine {

/// What happens at the end of an animation: `Once` stops there, and `Hold` stays there, still playing.
enum class WrapMode { Once, Loop, PingPong, Hold };
DESCRIBE_ENUM(WrapMode, Once, Loop, PingPong, Hold)

struct AnimationState {
    std::string name;
    /// Only its keyframe tracks are played.
    Asset<Timeline> timeline;
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1;
    /// Seconds, before wrapping.
    double time = 0;

    DESCRIBE(AnimationState, (), name, timeline, wrapMode, speed)
};

/// A set of named keyframe animations, of which one plays at a time, in game time.
class Animation final : public Component {
public:
    std::vector<AnimationState> states;

    AnimationState* FindState(std::string_view name);
    /// False for an animation that is only fading out.
    bool IsPlaying(std::string_view name) const { return !current_.empty() && current_ == name; }
    /// Plays on from the state's time and stops the others. Throws a NotFoundError for an unknown name.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);

private:
    void Update() override;
    /// False once the state has played to its end.
    bool Advance(AnimationState& state, float weight);

    std::string current_;
    std::string fadingOut_;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;

    DESCRIBE(Animation, (Component), states)
};

}  // namespace engine
