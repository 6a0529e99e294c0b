/*
 * Plays an object's sound by name and switches a button's groups of effect objects. A single flag,
 * set along with the default effects or on its own, decides whether entering the button shows the
 * hover effects; leaving hides them whatever the flag says.
 */
#include "framework/screens/behaviours/mech_sfx.h"

#include "engine/core/console.h"
#include "framework/audio/audio_service.h"

namespace kivo {
namespace {

void SetAllActive(const MechButton::Objects& objects, bool isActive) {
    for (const auto& object : objects) object->SetActive(isActive);
}

}  // namespace

void BaseMechSFX::OnPlaySfx() const {
    if (sfxName.empty()) return engine::LogError(Object().name + " missing sfx");
    AudioService::Instance().PlaySound(sfxName);
}

void BaseMechSFX::ConvertClipToString() {
    // The exchange empties obj as its key is taken, so a second call leaves sfxName alone.
    if (obj) sfxName = std::exchange(obj, {}).Key();
}

void MechButton::SetDefaultParticleActive(bool isActive) {
    isActiveHover_ = isActive;
    SetAllActive(defaultParticles, isActive);
}

void MechButton::EnableAppearParticle() {
    SetAllActive(appearParticles, true);
}

void MechButton::SetDisableAllFx() {
    SetAllActive(appearParticles, false);
    // This also clears the hover flag, so entering shows nothing until it is set again.
    SetDefaultParticleActive(false);
    SetAllActive(pressParticles, false);
}

void MechButton::OnPointerClick(const engine::PointerEvent&) {
    OnPlaySfx();
    SetAllActive(pressParticles, true);
}

void MechButton::OnPointerEnter(const engine::PointerEvent&) {
    if (isActiveHover_ && Btn().interactable) SetAllActive(hoverParticles, true);
}

void MechButton::OnPointerExit(const engine::PointerEvent&) {
    SetAllActive(hoverParticles, false);
}

}  // namespace kivo
