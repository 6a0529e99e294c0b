/*
 * Restarts a short show on each enable: the object grows, moves and shrinks.
 */
#include "game/classic/effects/fly_by.h"

#include "engine/animation/transform_tweens.h"

namespace drivlo {

void FlyBy::OnEnable() {
    using engine::Ease;
    engine::Transform& transform = GetTransform();
    const float popSeconds = seconds / 4;
    // Stops tweens left from an earlier enable, which would otherwise pull against the new ones.
    KillTweens(GetLifetime());
    transform.SetLocalPosition({});
    transform.SetLocalScale({});
    engine::Sequence(this)
        .Append(MoveLocal(transform, travel, seconds).SetEase(Ease::Linear))
        .Join(Scale(transform, 1, popSeconds).SetEase(Ease::OutBack))
        .Insert(seconds - popSeconds, Scale(transform, 0, popSeconds).SetEase(Ease::InBack));
}

}  // namespace drivlo
