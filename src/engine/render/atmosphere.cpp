/*
 * Components that apply themselves on being enabled; the environment stays in place afterwards,
 * while the effect leaves the stage's list when disabled.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/renderer.h"
#include "engine/render/stage.h"

namespace engine {

void Atmosphere::OnEnable() {
    System<Renderer>().environment = {sky, fog, light};
}

float GrayscaleEffect::Strength() const {
    const auto age = static_cast<float>(Time().Seconds(TimeBase::Unscaled) - enabledAt_);
    // Halfway through the fade gives 0.5; a fade of zero gives 1 without dividing.
    return age < fadeSeconds ? age / fadeSeconds : 1;
}

void GrayscaleEffect::OnEnable() {
    enabledAt_ = Time().Seconds(TimeBase::Unscaled);
    System<Stage>().grayscaleEffects.push_back(this);
}

void GrayscaleEffect::OnDisable() {
    std::erase(System<Stage>().grayscaleEffects, this);
}

}  // namespace engine
