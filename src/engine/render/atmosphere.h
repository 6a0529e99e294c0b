#pragma once

#include "engine/render/environment.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A scene's own sky, fog and light. They become the renderer's each time it is enabled.
class Atmosphere final : public Component {
public:
    Sky sky;
    Fog fog;
    Light light;

private:
    void OnEnable() override;

    DESCRIBE(Atmosphere, (Component), sky, fog, light)
};

/// Drains the world, but not the interface, of colour while it runs.
class GrayscaleEffect final : public Component {
public:
    float fadeSeconds = 0.3f;

    /// 0..1.
    float Strength() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    double enabledAt_ = 0;

    DESCRIBE(GrayscaleEffect, (Component), fadeSeconds)
};

}  // namespace engine
