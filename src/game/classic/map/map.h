#pragma once

#include "engine/scene/scene_object.h"

namespace drivlo {

/// The root of a level.
class Map : public engine::Component {
public:
    engine::Handle<engine::Transform> startPoint;
    /// Where the progress bar is full.
    engine::Handle<engine::Transform> endPoint;
    /// The world height of the lowest thing that it shows, as last measured.
    float BottomBound = 0;

    /// Throws for a map that shows nothing.
    void MeasureBottomBound();
    virtual bool IsChallengeMap() const { return false; }

    DESCRIBE(Map, (engine::Component), startPoint, endPoint)
};

}  // namespace drivlo
