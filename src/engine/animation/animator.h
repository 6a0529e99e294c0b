#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Keeps parts in endless motion, always or while a named flag is set:
///
///     "Animator": {"motions": [{"target": "Wheel", "when": "IsMoving", "spin": [720, 0, 0]},
///                              {"target": "Body", "bob": [0, 0.05, 0], "period": 0.6}]}
///
/// It takes over the local position or rotation of its targets, so give each target one motion only.
class Animator final : public Component {
public:
    struct Movement {
        /// The animator's own transform when empty.
        Handle<Transform> target;
        /// The flag that runs the motion; empty for always.
        std::string when;
        /// Degrees per second about the target's own axes.
        Vec3 spin;
        /// How far it swings to either side of its authored position, and of its rotation in degrees.
        Vec3 bob;
        Vec3 rock;
        /// Seconds for a swing there and back, and the fraction of that at which it starts.
        float period = 1;
        float phase = 0;

        DESCRIBE(Movement, (), target, when, spin, bob, rock, period, phase)
    };

    std::vector<Movement> motions;
    bool useUnscaledTime = false;

    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const { return flags_.contains(flag); }

private:
    struct Progress {
        Vec3 restPosition;
        Quat restRotation;
        Vec3 spun;
        float swings = 0;
        /// Rises to 1 when the motion is switched on and falls to 0 when it is switched off.
        float strength = 0;
    };

    void Update() override;
    Transform& TargetOf(const Movement& motion) const;
    void Advance(const Movement& motion, Progress& progress, float seconds) const;

    std::set<std::string> flags_;
    std::vector<Progress> progress_;

    DESCRIBE(Animator, (Component), motions, useUnscaledTime)
};

}  // namespace engine
