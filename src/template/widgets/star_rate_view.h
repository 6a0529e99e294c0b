#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace veyra {

/// A row of stars that spin in one after another.
class VeyraStarRateView final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> StarOnList;
    /// The empty places, one for each star.
    std::vector<engine::Handle<engine::SceneObject>> StarOffList;
    /// Seconds of one star's entrance, and before each.
    float timeAnimStar = 1.5f;
    float timeDelay = 0.3f;

    /// Ends when the last star has set off. A later call takes over from an earlier one.
    engine::Task<> SetStarRate(int rate);

private:
    engine::Task<> BringInStars(engine::Lifetime showing, int rate);

    engine::LifetimeSource showing_;

    DESCRIBE(VeyraStarRateView, (Component), StarOnList, StarOffList, timeAnimStar, timeDelay)
};

}  // namespace veyra
