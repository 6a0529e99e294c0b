/*
 * Adds the animation and spline types to the caller's registry in a single call; a further type of
 * this kind needs its own entry in the list.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/keyframe_track.h"
#include "engine/animation/spline_mesh.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animation, Animator, GroupTrack, KeyframeTrack, Spline, SplineMesh, SplinePositioner,
              TimelinePlayer>();
}

}  // namespace engine
