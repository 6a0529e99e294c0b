#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/button.h"

namespace kivo {

/// Makes the button on its object shrink under the finger and wobble back, in unscaled time.
class AnimationButton final : public engine::Component, public engine::IPressHandler {
public:
    float maxSize = 1.08f;
    float minSize = 0.92f;
    /// Of each step.
    float duration = 0.1f;
    bool ignoreAnimate = false;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }

    void Rest();
    void Play(std::initializer_list<float> sizes);

    engine::Vec3 initialScale_{1};
    engine::Handle<engine::Button> button_;
    engine::Tween motion_;

    DESCRIBE(AnimationButton, (Component), maxSize, minSize, duration, ignoreAnimate)
};

}  // namespace kivo
