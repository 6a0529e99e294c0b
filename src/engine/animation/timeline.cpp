/*
 * Resolves, measures and deep-copies the tracks of an authored timeline. Tracks form a tree,
 * because a group holds further tracks, so the collecting and copying helpers recurse through
 * groups. A timeline's duration comes from the flattened leaf tracks, each of which reports when
 * its last clip ends. Copying and loading go through the described types, so neither needs to know
 * the kinds of track.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/assets/asset_kind.h"
#include "engine/core/errors.h"
#include "engine/core/type_of.h"

namespace engine {
namespace {

using Tracks = std::vector<std::shared_ptr<TimelineTrack>>;

void CollectOutputs(const Tracks& tracks, std::vector<TimelineTrack*>& outputs) {
    for (const auto& track : tracks) {
        if (const auto* group = dynamic_cast<const GroupTrack*>(track.get())) {
            CollectOutputs(group->tracks, outputs);
        } else if (track) {
            outputs.push_back(track.get());
        }
    }
}

void ReplaceByCopies(Tracks& tracks) {
    // The loop below dereferences every pointer, so null entries have to go first.
    std::erase(tracks, nullptr);
    for (auto& track : tracks) {
        // Copying the Timeline copied only shared pointers. Each track is remade from its most
        // derived type, or the parts of its own kind would be missing.
        const Ref original = RefTo(*track).MostDerived();
        const Instance copy = original.type->Create();
        original.type->copy(original.address, copy.object.get());
        track = copy.As<TimelineTrack>();
        if (auto* group = dynamic_cast<GroupTrack*>(track.get())) ReplaceByCopies(group->tracks);
    }
}

}  // namespace

std::unique_ptr<TimelineMixer> TimelineTrack::CreateMixer(TimelinePlayer& /*player*/) {
    return std::make_unique<TimelineMixer>();
}

double TimelineTrack::End() {
    // Clips at 0 to 2 and 1 to 4 give 4, in whatever order they are listed; a track without clips
    // gives 0.
    double end = 0;
    for (const TimelineClip* clip : Clips()) end = std::max(end, clip->start + clip->duration);
    return end;
}

SceneObject* TimelineTrack::FindBound(const Transform& home) const {
    if (binding != Handle<SceneObject>() || target.empty()) return binding.Get();
    if (target == ".") return &home.Object();
    if (target == ".." && home.Parent()) return &home.Parent()->Object();
    // The nearest match wins: everything below `home` is searched before anything below its
    // parent.
    for (const Transform* around = &home; around; around = around->Parent()) {
        if (const Transform* found = around->FindDescendant(target)) return &found->Object();
    }
    throw NotFoundError("The timeline of {} finds no object \"{}\"", home.Object().name, target);
}

std::shared_ptr<Timeline> Timeline::Load(const AssetFile& file) {
    return std::static_pointer_cast<Timeline>(detail::LoadDescribed(TypeOf<Timeline>(), file));
}

std::vector<TimelineTrack*> Timeline::OutputTracks() const {
    // The pointers are borrowed from `tracks` and last only as long as the tracks there do.
    std::vector<TimelineTrack*> outputs;
    CollectOutputs(tracks, outputs);
    return outputs;
}

double Timeline::Duration() const {
    double duration = 0;
    for (TimelineTrack* track : OutputTracks()) duration = std::max(duration, track->End());
    return duration;
}

Timeline Timeline::Clone() const {
    Timeline copy = *this;
    ReplaceByCopies(copy.tracks);
    return copy;
}

}  // namespace engine
