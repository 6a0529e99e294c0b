/*
 * Keeps the voices of one sound source: a main one for its clip and a list of one-shots. It is
 * registered with the audio system from OnEnable to OnDisable. Play and PlayOneShot only set
 * voices up; Advance hands them over to be heard, moves them on and drops those that have ended.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Play() {
    if (!IsRunning()) return;
    isPaused_ = false;
    // A clip that is playing or paused goes on from where it is. One that ended was cleared by
    // Advance, so it starts anew.
    if (main_.clip == clip.Get()) return;
    main_.clip = clip.Get();
    main_.id = Audio().NextVoiceId();
}

void AudioSource::PlayLooping(float toVolume, float fadeSeconds) {
    loop = true;
    volume = 0;
    FadeTo(toVolume, fadeSeconds).Unscaled();
    Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot || !IsRunning()) return;
    oneShots_.push_back({.id = Audio().NextVoiceId(), .clip = std::move(shot), .gain = volumeScale});
}

void AudioSource::Stop() {
    KillTweens(this);
    main_ = {};
    oneShots_.clear();
    isPaused_ = false;
}

void AudioSource::SetTime(float seconds) {
    main_.time = std::clamp(seconds, 0.0f, clip ? clip->Length() : 0);
    main_.id = Audio().NextVoiceId();
}

Tween AudioSource::FadeTo(float toVolume, float seconds) {
    KillTweens(this);
    return TweenMember(*this, &AudioSource::volume, toVolume, seconds);
}

void AudioSource::OnEnable() {
    Audio().sources_.push_back(this);
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Audio().sources_, this);
}

void AudioSource::Advance(float seconds, float channelVolume, std::vector<Voice>& heard) {
    if (isPaused_) return;
    const auto playsOn = [&](Voice& voice) {
        voice.pitch = std::max(pitch, 0.0f);
        heard.push_back(voice);
        // Only the copy is scaled, so the volume does not build up in the voice call after call.
        heard.back().gain *= volume * channelVolume;

        voice.time += seconds * voice.pitch;
        // In a loop of 3 s, 2.9 s plus 0.2 s goes on at 0.1 s.
        if (voice.loop) voice.time = std::fmod(voice.time, voice.clip->Length());
        return voice.time < voice.clip->Length();
    };
    main_.loop = loop;
    if (main_.clip && !playsOn(main_)) main_ = {};
    for (Voice& shot : oneShots_) {
        if (!playsOn(shot)) shot.clip = nullptr;
    }
    std::erase_if(oneShots_, [](const Voice& shot) { return !shot.clip; });
}

}  // namespace engine
