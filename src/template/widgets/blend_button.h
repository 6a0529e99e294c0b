#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace veyra {

/// An on/off switch that slides over when pressed. It only shows a state: its holder listens to `button`.
class VeyraBlendButton : public engine::Component {
public:
    engine::Asset<engine::Sprite> OnSprite;
    engine::Asset<engine::Sprite> OffSprite;
    engine::Asset<engine::Sprite> BgOnSprite;
    engine::Asset<engine::Sprite> BgOffSprite;
    engine::Handle<engine::Image> handle;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> slideBackgroundImage;
    /// Seconds.
    float duration = 0.5f;

    void Init(bool isOn);

protected:
    // For a subclass to colour its labels.
    virtual void ChangeColorText([[maybe_unused]] float handleValue) {}
    virtual void InitColorText([[maybe_unused]] bool isOn) {}

    void OnCreate() override;

private:
    void OnClick();
    void Show(float value);

    engine::LifetimeSource sliding_;

    DESCRIBE(VeyraBlendButton, (Component), OnSprite, OffSprite, BgOnSprite, BgOffSprite, handle, button,
             slider, slideBackgroundImage, duration)
};

}  // namespace veyra
