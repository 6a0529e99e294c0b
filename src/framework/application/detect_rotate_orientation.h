#pragma once

#include "engine/core/reactive.h"
#include "engine/device/display.h"
#include "engine/scene/scene_object.h"

namespace kivo {

/// A diagnostic that writes each change of the display's orientation to the console.
class DetectRotateOrientation final : public engine::Component {
public:
    engine::Reactive<engine::Orientation> state;

private:
    void OnCreate() override;
    engine::Task<> Watch();

    DESCRIBE(DetectRotateOrientation, (Component))
};

}  // namespace kivo
