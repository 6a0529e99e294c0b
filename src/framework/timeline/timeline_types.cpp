/*
 * Adds the timeline's tracks and its player helper to a type registry in one call. The call names
 * the classes as template arguments, so the headers that define them are included here.
 */
#include "framework/timeline/timeline_types.h"

#include "engine/core/type_of.h"
#include "framework/timeline/counter_tracks.h"
#include "framework/timeline/custom_animation_track.h"
#include "framework/timeline/time_tracks.h"
#include "framework/timeline/timeline_event_track.h"
#include "framework/timeline/timeline_player_helper.h"

namespace kivo {

void RegisterTimelineTypes(engine::TypeRegistry& types) {
    types.Add<UITextCounterTrack, WorldTextCounterTrack, SliderTrack, TimeScaleTrack, MarkerTrack,
              TimeMachineTrack, CustomAnimationTrack, TimelineEventTrack, TimelinePlayerHelper>();
}

}  // namespace kivo
