/*
 * Turns a pair of counts into a share, giving 0 without a positive total.
 */
#include "framework/tables/blueprint_signals.h"

#include <algorithm>

namespace kivo {

float IProgressPercent::Fraction(std::int64_t done, std::int64_t total) {
    return total > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}

}  // namespace kivo
