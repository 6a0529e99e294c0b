#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"

namespace kivo {

/// Gives an interface object a sound.
class BaseMechSFX : public engine::Component {
public:
    std::string sfxName;
    /// An aid to editing: see ConvertClipToString.
    engine::Asset<engine::AudioClip> obj;

    void OnPlaySfx() const;
    /// Moves the key of `obj`, if that is set, into `sfxName`.
    void ConvertClipToString();

    DESCRIBE(BaseMechSFX, (Component), sfxName, obj)
};

/// Plays its sound when the pointer enters.
class MechPointerEvent final : public BaseMechSFX, public engine::IHoverHandler {
public:
    void OnPointerEnter(const engine::PointerEvent&) override { OnPlaySfx(); }

    DESCRIBE(MechPointerEvent, (BaseMechSFX))
};

/// A button's click sound, and the effects that it switches on and off.
class MechButton final : public BaseMechSFX, public engine::IPressHandler, public engine::IHoverHandler {
public:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;

    Objects defaultParticles;
    Objects appearParticles;
    Objects hoverParticles;
    Objects pressParticles;

    engine::Button& Btn() const { return RequireComponent<engine::Button>(); }

    /// Hovering shows its particles only while the default ones are on.
    void SetDefaultParticleActive(bool isActive);
    void EnableAppearParticle();
    /// Leaves the hover particles as they are.
    void SetDisableAllFx();
    void SetActiveHover(bool isActive) { isActiveHover_ = isActive; }

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

private:
    void OnCreate() override { sfxName = "btn_team_menu_select"; }

    bool isActiveHover_ = false;

    DESCRIBE(MechButton, (BaseMechSFX), defaultParticles, appearParticles, hoverParticles, pressParticles)
};

}  // namespace kivo
