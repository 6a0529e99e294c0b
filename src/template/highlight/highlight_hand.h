#pragma once

#include <string>

#include "engine/ui/rect_transform.h"

namespace veyra {

/// How a hand stands to the point that it shows.
struct HandPose {
    engine::Vec2 size;
    /// From the point to the picture's centre, in canvas units.
    float radius = 0;
    /// The side it points from: "Bottom", "BottomLeft", "Left" and so on. Anything else is "Bottom".
    std::string anchor;
    /// Of the picture, in degrees.
    engine::Vec3 rotation;
};

class HighlightHand final : public engine::Component {
public:
    engine::Handle<engine::Transform> rotateHand;
    engine::Handle<engine::RectTransform> iconHand;

    void Strike(const HandPose& pose);

    DESCRIBE(HighlightHand, (Component), rotateHand, iconHand)
};

}  // namespace veyra
