/*
 * Animates the exchange by scaling objects between 0 and 1, with delays putting the steps in order
 * under one shared lifetime.
 */
#include "template/effects/animation_helper.h"

#include "engine/animation/transform_tweens.h"

namespace veyra {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kNoThanksDelay = 2;

}  // namespace

void VeyraAnimationHelper::SetActiveFreeObject(const Object& watchAdButton, const Object& noThanksButton,
                                               const Object& freeObject, bool isActive, bool force) {
    // Renewing ends the previous swap's tweens, which would otherwise go on scaling the same
    // objects against the new ones.
    const engine::Lifetime swap = swap_.Renew();
    const auto grow = [&](const Object& object, float delay) {
        engine::Scale(object->GetTransform(), 1, kScaleSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay)
            .OwnedBy(swap);
    };
    const auto shrink = [&](const Object& object) {
        engine::Scale(object->GetTransform(), 0, kScaleSeconds).SetEase(engine::Ease::InBack).OwnedBy(swap);
    };

    if (force) {
        watchAdButton->GetTransform().SetLocalScale(engine::Vec3(isActive ? 0 : 1));
        freeObject->GetTransform().SetLocalScale(engine::Vec3(isActive ? 1 : 0));
        noThanksButton->GetTransform().SetLocalScale(engine::Vec3(0));
        // Starts from the zero scale set above, waits 2 seconds and is full size at 2.5.
        if (!isActive) grow(noThanksButton, kNoThanksDelay);
    } else if (isActive) {
        shrink(watchAdButton);
        shrink(noThanksButton);
        // The delay equals the shrinking time, so growth begins as the buttons vanish.
        grow(freeObject, kScaleSeconds);
    } else {
        shrink(freeObject);
        grow(watchAdButton, kScaleSeconds);
        // Starts at 0.5 + 2 = 2.5 seconds and ends at 3.
        grow(noThanksButton, kScaleSeconds + kNoThanksDelay);
    }
}

}  // namespace veyra
