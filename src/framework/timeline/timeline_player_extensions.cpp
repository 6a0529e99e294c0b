/*
 * Seeks, plays, binds and mutes the tracks of a timeline player from outside. Tracks are looked up
 * by name or index, and clips by display name. Playing a range and playing at a scale both need
 * work in every frame, so they go through a TimelinePlayerHelper on the player's object: a range
 * registers a callback that watches the time, and a scale makes the helper advance it. One-time
 * stop listeners are kept apart, in a list for each player.
 */
#include "framework/timeline/timeline_player_extensions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/console.h"
#include "framework/timeline/counter_tracks.h"
#include "framework/timeline/timeline_player_helper.h"

namespace kivo::TimelinePlayerExtensions {
namespace {

using engine::LogError;
using engine::LogWarning;

// Keeps, for each player, the callbacks that wait for its next stop. It subscribes to a player's
// `stopped` once and stays subscribed; the player's entry in the map is the sign of that.
class OnceListeners final : public engine::Owner {
public:
    void Add(TimelinePlayer& player, const engine::Callback<>& callback) {
        std::erase_if(onCompleteCallback_, [](const auto& entry) { return !entry.first; });
        const auto [entry, isNew] = onCompleteCallback_.try_emplace(player);
        entry->second.push_back(callback);
        // A second subscription would run OnStopped twice per stop, and the second run would also
        // take listeners that were added during the first.
        if (isNew) player.stopped.Add({this, &OnceListeners::OnStopped});
    }

private:
    void OnStopped(TimelinePlayer& player) {
        // Taken out first: a listener that one of these adds waits for the next stop.
        for (const auto& callback : std::exchange(onCompleteCallback_[player], {}))
            engine::LogFailureOf(callback);
    }

    std::unordered_map<engine::Handle<TimelinePlayer>, std::vector<engine::Callback<>>> onCompleteCallback_;
};

struct ClipSearch {
    bool foundTrack = false;
    int matches = 0;
    double start = 0;
};

std::vector<TimelineTrack*> OutputsOf(TimelinePlayer& player) {
    const engine::Timeline* timeline = player.GetTimeline();
    return timeline ? timeline->OutputTracks() : std::vector<TimelineTrack*>();
}

// Counts the clips of that display name on unmuted tracks, over each track of the given name, or
// over all without one. The last match sets `start`: clips at 2 and 6 give matches 2 and start 6.
// A muted track counts as not found.
ClipSearch FindClip(TimelinePlayer& player, std::optional<std::string_view> trackName,
                    std::string_view clipName) {
    ClipSearch search;
    for (TimelineTrack* track : OutputsOf(player)) {
        if (track->muted || (trackName && track->name != *trackName)) continue;
        search.foundTrack = true;
        for (const engine::TimelineClip* clip : track->Clips()) {
            if (clip->displayName != clipName) continue;
            ++search.matches;
            search.start = clip->start;
        }
    }
    if (trackName && !search.foundTrack) LogError(fmt::format("No track name {} found !", *trackName));
    return search;
}

bool HasTimeline(TimelinePlayer& player) {
    if (!player.GetTimeline()) LogWarning(fmt::format("{} has no timeline asset", player.Object().name));
    return player.GetTimeline() != nullptr;
}

void Show(TimelinePlayer& player, double time) {
    player.time = time;
    player.Evaluate();
}

// A helper without a player is claimed and one that serves another player is passed over, so two
// players on one object get a helper each.
TimelinePlayerHelper& HelperOf(TimelinePlayer& player) {
    for (const auto& component : player.Object().Components()) {
        auto* helper = dynamic_cast<TimelinePlayerHelper*>(component.get());
        if (helper && (!helper->timelinePlayer || helper->timelinePlayer.Get() == &player)) {
            helper->timelinePlayer = player;
            return *helper;
        }
    }
    return player.Object().AddComponent<TimelinePlayerHelper>(
        [&](auto& added) { added.timelinePlayer = player; });
}

// -1 stands for a time that is not given, with a tolerance of 0.001: -1.0005 is not given, 0 and
// -0.9 are.
bool IsGiven(double time) {
    return std::abs(time + 1) > 0.001;
}

// Gives the template of the first clip, for the caller to change in place; it belongs to the
// track. Null means that the cause has been logged, but a track of another kind makes
// GetOutputTrack throw.
template <class Track>
auto* FirstBehaviour(TimelinePlayer& player, std::string_view trackName) {
    Track* track = GetOutputTrack<Track>(player, trackName);
    const bool hasClip = track && !track->clips.empty();
    if (!track) LogError(fmt::format("Can not get output track {}", trackName));
    if (track && !hasClip) LogError(fmt::format("Track {} has no clip", trackName));
    return hasClip ? &track->clips.front().template_ : nullptr;
}

}  // namespace

void Reset(TimelinePlayer& player, double time) {
    Show(player, time);
    player.Stop();
}

void Reset2(TimelinePlayer& player, double time) {
    player.time = time;
    player.Stop();
    player.Evaluate();
}

void End(TimelinePlayer& player) {
    Reset(player, player.Duration());
}

// The first output track of that name wins. Without a timeline this logs a warning, and a caller
// that reports null logs its own error as well.
TimelineTrack* GetOutputTrack(TimelinePlayer& player, std::string_view trackName) {
    if (!HasTimeline(player)) return nullptr;
    const auto outputs = OutputsOf(player);
    const auto found = std::ranges::find(outputs, trackName, &TimelineTrack::name);
    return found == outputs.end() ? nullptr : *found;
}

// A negative or too large index gives null without a log, and so does a player without a timeline,
// whose list is empty.
TimelineTrack* GetOutputTrack(TimelinePlayer& player, int trackIndex) {
    const auto outputs = OutputsOf(player);
    return trackIndex >= 0 && trackIndex < std::ssize(outputs) ? outputs[trackIndex] : nullptr;
}

engine::GroupTrack* GetGroupTrack(TimelinePlayer& player, std::string_view groupName) {
    if (!HasTimeline(player)) return nullptr;
    for (const auto& track : player.GetTimeline()->tracks) {
        auto* group = dynamic_cast<engine::GroupTrack*>(track.get());
        if (group && group->name == groupName) return group;
    }
    return nullptr;
}

void Bind(TimelinePlayer& player, int trackIndex, SceneObject* object) {
    if (!player.GetTimeline()) return LogError(fmt::format("Can't load timeline {}", player.Object().name));
    if (TimelineTrack* track = GetOutputTrack(player, trackIndex)) {
        track->binding = object;
    } else {
        engine::LogInfo(fmt::format("Can't get output track at {} since there are only {} tracks", trackIndex,
                                    OutputsOf(player).size()));
    }
}

void Bind(TimelinePlayer& player, std::string_view trackName, SceneObject* object) {
    TimelineTrack* track = GetOutputTrack(player, trackName);
    if (!track) return LogError(fmt::format("Track {} not found..", trackName));
    track->binding = object;
}

void Bind(TimelinePlayer& player, const std::map<std::string, SceneObject*>& objectsByTrackName) {
    // Tracks that the map does not name keep their binding, names without a track are ignored, and
    // tracks of the same name all get the object.
    for (TimelineTrack* track : OutputsOf(player)) {
        const auto entry = objectsByTrackName.find(track->name);
        if (entry != objectsByTrackName.end()) track->binding = entry->second;
    }
}

void Bind(TimelinePlayer& player, std::span<const int> indices, std::span<SceneObject* const> objects) {
    // Checked before the loop, so unequal lengths bind nothing. After that, a bad index is logged
    // and the other pairs are still bound.
    if (indices.size() != objects.size()) return LogError("Input data error, can't bind..");
    for (size_t i = 0; i < indices.size(); ++i) Bind(player, indices[i], objects[i]);
}

void Play(TimelinePlayer& player, double startTime, bool force) {
    player.time = startTime;
    if (force) player.Evaluate();
    player.Play();
}

// The end is checked once per helper update, so playing can run past it: with endTime 4 and
// updates at 3.98 and 4.01, the second one ends it.
void Play(TimelinePlayer& player, double startTime, double endTime, bool force, bool pauseOrStop) {
    TimelinePlayerHelper& helper = HelperOf(player);
    // Loops over a copy, since RemoveOnUpdate erases from the list itself. This drops whatever
    // callbacks were registered on the helper, among them the end check of an earlier range that
    // is still running.
    for (const auto& action : std::vector(helper.RegisteredActions())) helper.RemoveOnUpdate(action);

    // With the others gone, this callback is the first registered for as long as it stays.
    helper.AddOnUpdate({&player, [&player, &helper, endTime, pauseOrStop](double time) {
                            // A range that reaches the timeline's end is over when the player has stopped by
                            // itself.
                            if (time < endTime && player.GetState() != TimelinePlayer::State::Stopped) return;
                            helper.RemoveOnUpdate(helper.RegisteredActions().front());
                            pauseOrStop ? player.Pause() : player.Stop();
                        }});

    if (!player.Object().IsActiveInHierarchy()) {
        LogWarning(fmt::format("The timeline player of {} is not active", player.Object().name));
    }
    Play(player, startTime, force);
}

void PlayTimeScale(TimelinePlayer& player, float timeScale, double startTime, double endTime) {
    // Set here as well, because SetTimeScale leaves the mode alone for a scale of 1.
    player.updateMode = engine::TimelineUpdateMode::Manual;
    TimelinePlayerHelper& helper = HelperOf(player);
    if (IsGiven(startTime)) {
        Show(player, startTime);
        helper.StartTime = startTime;
    }
    if (IsGiven(endTime)) helper.EndTime = endTime;
    helper.SetTimeScale(timeScale);
}

void Play(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName) {
    const ClipSearch search = FindClip(player, markerTrackName, markerClipName);
    // Without the track, the player still starts, from the time it has. With the track but no such
    // clip, it starts from 0.
    if (search.foundTrack) Show(player, search.start);
    player.Play();
}

void JumpTo(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName) {
    const ClipSearch search = FindClip(player, markerTrackName, markerClipName);
    // Only a missing track keeps the time; a missing clip is logged and still jumps to 0.
    if (!search.foundTrack) return;
    if (search.matches > 1) {
        LogWarning(fmt::format("There are multiple {} tracks & clips to jump to ??", search.matches));
    } else if (search.matches == 0) {
        LogWarning(fmt::format("Clip {} of track {} not found ???", markerClipName, markerTrackName));
    }
    Show(player, search.start);
}

void JumpTo(TimelinePlayer& player, std::string_view markerClipName) {
    const ClipSearch search = FindClip(player, std::nullopt, markerClipName);
    if (search.matches > 1) {
        LogWarning(fmt::format("There are multiple {} tracks & clips {} to jump to ???", search.matches,
                               markerClipName));
    } else if (search.matches == 0) {
        LogWarning(fmt::format("Clip {} not found ???", markerClipName));
    }
    Show(player, search.start);
}

void MuteTrack(TimelinePlayer& player, std::string_view trackName, bool mute) {
    TimelineTrack* track = GetOutputTrack(player, trackName);
    if (!track) return LogError(fmt::format("Can't find track {}", trackName));
    track->muted = mute;
}

void MuteTrack(TimelinePlayer& player, int trackIndex, bool mute) {
    // A negative index passes this check, because std::ssize is signed, and is reported below
    // through the null track.
    if (trackIndex >= std::ssize(OutputsOf(player)))
        return LogError(fmt::format("Can't get track index {}", trackIndex));
    TimelineTrack* track = GetOutputTrack(player, trackIndex);
    if (!track) return LogError(fmt::format("Can't find track {}", trackIndex));
    track->muted = mute;
}

void MuteGroup(TimelinePlayer& player, std::string_view groupName, bool mute) {
    engine::GroupTrack* group = GetGroupTrack(player, groupName);
    if (!group) return LogError(fmt::format("Can't find group track {}", groupName));
    // Overwrites the flags of the tracks directly in the group, so unmuting it also unmutes a
    // track that was muted on its own.
    for (const auto& track : group->tracks) track->muted = mute;
    group->muted = mute;
}

void SetUITextCounter(TimelinePlayer& player, std::string_view trackName, float start, float end,
                      std::string_view format) {
    auto* counter = FirstBehaviour<UITextCounterTrack>(player, trackName);
    if (!counter) return;
    counter->format = format;
    counter->startValue = start;
    counter->endValue = end;
}

void SetSlider(TimelinePlayer& player, std::string_view trackName, float start, float end) {
    auto* slider = FirstBehaviour<SliderTrack>(player, trackName);
    if (!slider) return;
    slider->SetStartValue(start);
    slider->SetEndValue(end);
}

void AddOnceCompleteListener(TimelinePlayer& player, const engine::Callback<>& callback) {
    // The same callback added twice is kept twice; there is no check for duplicates.
    engine::System<OnceListeners>().Add(player, callback);
}

}  // namespace kivo::TimelinePlayerExtensions
