/*
 * Routes a touched trigger to its element and lets the element act once until it is rearmed.
 */
#include "game/classic/elements/base_element.h"

#include "engine/physics/collider.h"
#include "framework/injection/dependency_container.h"
#include "game/app/game_constants.h"
#include "template/sound/sound_services.h"

namespace drivlo::classic {

void BaseElement::OnElementHit() {
    // The flag is set before TakeEffect runs, so an override that calls Rearm leaves the element
    // ready for another hit.
    if (!std::exchange(wasHit_, true)) TakeEffect();
}

void BaseElement::VanishWith(const std::string& keySoundHit) {
    kivo::GetCurrentContainer().Resolve<veyra::VeyraSoundServices>().PlaySound(keySoundHit);
    Destroy(Object());
}

void HitElementOf(engine::Collider& trigger) {
    auto* element = trigger.GetComponent<BaseElement>();
    if (element && trigger.Object().layer == Layer::kElement) element->OnElementHit();
}

}  // namespace drivlo::classic
