#pragma once

#include "engine/core/describe.h"

namespace engine {

/// How a motion spends its time. `In` starts gently and `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};
DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
              InOutElastic, InBounce, OutBounce, InOutBounce)

/// The progress at the fraction `t` of the time: exactly 0 up to t = 0, and exactly 1 from t = 1.
float Eased(Ease ease, float t);

}  // namespace engine
