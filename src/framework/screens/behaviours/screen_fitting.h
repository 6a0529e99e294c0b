#pragma once

#include <vector>

#include "engine/device/display.h"
#include "engine/scene/scene_object.h"

namespace kivo {

class DetectRotateOrientation;

/// Has the canvas on its object match the width on a screen narrower than the standard, else the height.
class ScaleScreenRatio final : public engine::Component {
public:
    static constexpr float PortraitStandardScreenRatio = 0.56f;
    static constexpr float LandscapeStandardScreenRatio = 1.8f;

private:
    void OnCreate() override;

    DESCRIBE(ScaleScreenRatio, (Component))
};

/// Keeps its rectangle out of the display's notches and corners.
class SafeArea final : public engine::Component {
public:
    bool conformX = true;
    bool conformY = true;
    /// Otherwise it gets a fixed size, from the reference size of the canvas above it.
    bool stretch = true;

private:
    void OnCreate() override;
    void Update() override;
    void Apply(engine::Rect area);

    engine::Rect lastSafeArea_;

    DESCRIBE(SafeArea, (Component), conformX, conformY, stretch)
};

/// Turns objects upright as the device turns. The scene must have a DetectRotateOrientation.
class RotateUIFollowOrientation final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> listObjects;

    void RotateScreen(engine::Orientation orientation);

private:
    void OnCreate() override;
    void OnStart() override;
    void Follow(const engine::Orientation& orientation);

    engine::Handle<DetectRotateOrientation> detectRotateOrientation_;

    DESCRIBE(RotateUIFollowOrientation, (Component), listObjects)
};

}  // namespace kivo
