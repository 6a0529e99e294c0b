#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/timeline.h"

namespace engine {

struct Keyframe {
    double time = 0;
    /// One number for each component of the property, or a single one for all of them.
    std::vector<float> value;
    /// Of the way from the key before to this one.
    Ease ease = Ease::Linear;

    DESCRIBE(Keyframe, (), time, value, ease)
};

/// Takes one property of its object through a list of values, and holds the first and the last beyond them.
class KeyframeTrack final : public TimelineTrack {
public:
    /// The local "position", "rotation" (Euler degrees) or "scale", or the path to a component's described
    /// float, vector or colour: "CanvasGroup.alpha", "Image.color.a".
    std::string property;
    /// In order of time.
    std::vector<Keyframe> keys;

    std::unique_ptr<TimelineMixer> CreateMixer(TimelinePlayer& player) override;
    double End() override { return keys.empty() ? 0 : keys.back().time; }

    /// Moves the property by the fraction `weight` to its value at `time`. Throws if `object` lacks it.
    void Apply(SceneObject& object, double time, float weight = 1) const;

private:
    Vec4 ValueAt(double time) const;

    DESCRIBE(KeyframeTrack, (TimelineTrack), property, keys)
};

}  // namespace engine
