#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/timeline_player.h"

/// A toolkit over one timeline player. What cannot be found is reported on the console, not thrown.
namespace kivo::TimelinePlayerExtensions {

using engine::SceneObject;
using engine::TimelinePlayer;
using engine::TimelineTrack;

inline constexpr std::string_view SELF_VALUE = "{0}";

/// Shows `time` and then stops; Reset2 stops first.
void Reset(TimelinePlayer& player, double time = 0);
void Reset2(TimelinePlayer& player, double time = 0);
void End(TimelinePlayer& player);

// These give null when there is no such track.
TimelineTrack* GetOutputTrack(TimelinePlayer& player, std::string_view trackName);
TimelineTrack* GetOutputTrack(TimelinePlayer& player, int trackIndex);
/// Only among the top-level tracks.
engine::GroupTrack* GetGroupTrack(TimelinePlayer& player, std::string_view groupName);

/// By name or index. Throws an InvalidOperationError for a track of another kind.
template <class T>
T* GetOutputTrack(TimelinePlayer& player, const auto& nameOrIndex) {
    TimelineTrack* track = GetOutputTrack(player, nameOrIndex);
    T* typed = dynamic_cast<T*>(track);
    if (track && !typed)
        throw engine::InvalidOperationError("Track {} is no {}", track->name, engine::NameOf<T>());
    return typed;
}

void Bind(TimelinePlayer& player, int trackIndex, SceneObject* object);
void Bind(TimelinePlayer& player, std::string_view trackName, SceneObject* object);
void Bind(TimelinePlayer& player, const std::map<std::string, SceneObject*>& objectsByTrackName);
void Bind(TimelinePlayer& player, std::span<const int> indices, std::span<SceneObject* const> objects);

void Play(TimelinePlayer& player, double startTime, bool force = false);
/// Pauses, or with `pauseOrStop` false stops, in the first frame at or past `endTime`.
void Play(TimelinePlayer& player, double startTime, double endTime, bool force = false,
          bool pauseOrStop = true);
/// Hands the player over to its helper, which moves it on at that speed for good. -1 leaves a time as it is;
/// `endTime` is only stored.
void PlayTimeScale(TimelinePlayer& player, float timeScale, double startTime = -1, double endTime = -1);

// These go to the start of the last clip of that name on an unmuted track, or to 0 if there is none.
void Play(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName);
void JumpTo(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName);
void JumpTo(TimelinePlayer& player, std::string_view markerClipName);

void MuteTrack(TimelinePlayer& player, std::string_view trackName, bool mute);
void MuteTrack(TimelinePlayer& player, int trackIndex, bool mute);
void MuteGroup(TimelinePlayer& player, std::string_view groupName, bool mute);

// These set the track's first clip, for the next play.
void SetUITextCounter(TimelinePlayer& player, std::string_view trackName, float start, float end,
                      std::string_view format = SELF_VALUE);
void SetSlider(TimelinePlayer& player, std::string_view trackName, float start, float end);

/// Calls back at the player's next stop only.
void AddOnceCompleteListener(TimelinePlayer& player, const engine::Callback<>& callback);

}  // namespace kivo::TimelinePlayerExtensions
