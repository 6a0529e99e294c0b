#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {
class Collider;
}

namespace drivlo::classic {

/// Something in a map that acts when the car touches it. It goes on a trigger of the element layer.
class BaseElement : public engine::Component {
public:
    /// Only the first call counts: head and tail can both enter a trigger in one physics step.
    void OnElementHit();

protected:
    virtual void TakeEffect() = 0;
    /// Lets the next hit count again.
    void Rearm() { wasHit_ = false; }
    /// Plays the sound and destroys the object.
    void VanishWith(const std::string& keySoundHit);

private:
    bool wasHit_ = false;

    DESCRIBE(BaseElement, (engine::Component))
};

/// Hits the element that the trigger belongs to, if there is one.
void HitElementOf(engine::Collider& trigger);

}  // namespace drivlo::classic
