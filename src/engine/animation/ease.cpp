#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Bounce(float t) {
    // A ball dropped from 1, played backwards. Time is counted in units of the first fall, and every hop
    // lasts half as long as the one before.
    float time = (1 - t) * 2.75f + 1;
    float halfHop = 1;
    while (time > 2 * halfHop && halfHop > 0.125f) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    return time * (2 * halfHop - time);
}

/// The `In` form of each family, in the order of the enumeration. The other two forms mirror it.
constexpr std::array kFamilies{Sine, Quad, Cubic, Circ, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
