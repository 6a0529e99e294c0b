#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace veyra::VeyraExtension {

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

inline engine::Vec3 RandomPointInBounds(const engine::Bounds& bounds) {
    engine::Vec3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = engine::GameRandom().Range(bounds.min[axis], bounds.max[axis]);
    return point;
}

/// A rolling pick. At once, and then every `currentCycle` seconds, `everyCycle` gets a random item; when
/// `currentCooldownTime` has run out `onComplete` gets the final one, which is random for an index of -1.
/// It stops early with its owner, or when the task is cancelled.
template <class T>
engine::Task<> GachaItemWithTimer(engine::Lifetime, std::vector<T> items,
                                  std::type_identity_t<engine::Callback<const T&>> onComplete,
                                  std::type_identity_t<engine::Callback<const T&>> everyCycle,
                                  float currentCooldownTime = 1, float currentCycle = 0.5f,
                                  int finalItemIndex = -1) {
    const int count = static_cast<int>(items.size());
    if (count == 0) throw engine::ArgumentError("There is nothing to pick from");
    if (currentCycle <= 0) throw engine::OutOfRangeError("currentCycle must be above 0");

    while (true) {
        everyCycle(items[engine::GameRandom().Range(0, count)]);
        if (currentCooldownTime <= 0) break;
        currentCooldownTime -= currentCycle;
        co_await engine::Delay(currentCycle);
    }
    onComplete(items.at(finalItemIndex == -1 ? engine::GameRandom().Range(0, count) : finalItemIndex));
}

}  // namespace veyra::VeyraExtension
