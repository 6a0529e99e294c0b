/*
 * Plays sounds and one piece of music on audio sources borrowed from a pool, with clips that come
 * from the asset library. A one-shot sound returns its source after the clip's length, a looping
 * one stays in a map by key until it is stopped, and music holds a single source. Loading and
 * spawning take time, so loops and music take a request first and check it after waiting: stopping
 * ends the request, and a late start then gives up. Volumes follow the sound settings once user
 * data has loaded.
 */
#include "framework/audio/audio_service.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "framework/assets/game_assets.h"
#include "framework/injection/run_instance.h"
#include "framework/logging/log_service.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/sound_setting.h"

namespace kivo {

using engine::AudioChannel;
using engine::AudioClip;

AudioService::AudioService(SignalBus& signalBus, SoundSetting& soundSetting, IGameAssets& gameAssets,
                           ObjectPoolManager& objectPoolManager, ILogService& logService)
    : signalBus_(signalBus),
      soundSetting_(soundSetting),
      gameAssets_(gameAssets),
      objectPoolManager_(objectPoolManager),
      logService_(logService) {
    RunInstance<AudioService>::Set(*this);
}

IAudioService& AudioService::Instance() {
    return RunInstance<AudioService>::Get();
}

void AudioService::Initialize() {
    signalBus_.Subscribe<UserDataLoadedSignal>({this, &AudioService::BindVolumes});
}

void AudioService::PlaySound(const std::string& key, Source sender) {
    PlayOn(key, sender);
}

void AudioService::PlaySound(const std::string& key, bool isLoop, float volumeScale, float fadeSeconds,
                             bool /*isAverage*/) {
    if (isLoop) {
        PlayLooping(key, volumeScale, fadeSeconds);
    } else {
        PlayOnce(key, volumeScale);
    }
}

AudioService::Source AudioService::GetLoopingSound(const std::string& key) const {
    const auto found = loopingSoundNameToSources_.find(key);
    return found == loopingSoundNameToSources_.end() ? nullptr : found->second;
}

void AudioService::StopLoopingSound(const std::string& key) {
    // Ending the request stops a loop that is still loading, which is not in the map yet; the
    // extraction stops one that already plays.
    loopRequests_.erase(key);
    if (const auto entry = loopingSoundNameToSources_.extract(key)) Recycle(entry.mapped());
}

void AudioService::StopAllSound() {
    loopRequests_.clear();
    // One-shot sources are in no map and so are not recycled here: PlayOnce returns each one
    // itself when its delay is over.
    engine::Audio().StopSounds();
    for (const auto& [key, source] : std::exchange(loopingSoundNameToSources_, {})) Recycle(source);
}

void AudioService::StopAll() {
    StopAllSound();
    StopAllPlayList();
}

void AudioService::PlayPlayList(const std::string& musicKey, bool random, float volumeScale,
                                float fadeSeconds, float fadeProgressThreshold, bool persist) {
    // The current music plays on while the new clip loads; only then does the clip form fade it
    // out.
    LoadMusic(musicKey, {random, volumeScale, fadeSeconds, fadeProgressThreshold, persist});
}

void AudioService::PlayPlayList(std::shared_ptr<AudioClip> clip, bool random, float volumeScale,
                                float fadeSeconds, float fadeProgressThreshold, bool persist) {
    // Must come before PlayMusic: it renews the request that PlayMusic then picks up, and stopping
    // afterwards would cancel the new music.
    StopPlayList(fadeSeconds);
    PlayMusic(std::move(clip), {random, volumeScale, fadeSeconds, fadeProgressThreshold, persist});
}

void AudioService::StopPlayList(float fadeSeconds) {
    // Also cancels music that is still loading or waiting for a source, which musicAudioSource_
    // does not show yet.
    musicRequest_.Renew();
    FadeOutMusic(fadeSeconds);
}

void AudioService::SetPlayListTime(float seconds) {
    if (musicAudioSource_) musicAudioSource_->SetTime(seconds);
}

float AudioService::GetPlayListTime() const {
    // -1 tells the absence of music from music at position 0.
    return musicAudioSource_ ? musicAudioSource_->Time() : -1;
}

void AudioService::SetPlayListPitch(float pitch) {
    if (musicAudioSource_) musicAudioSource_->pitch = pitch;
}

void AudioService::SetPlayListLoop(bool isLoop) {
    if (musicAudioSource_) musicAudioSource_->loop = isLoop;
}

void AudioService::PausePlayList() {
    if (musicAudioSource_) musicAudioSource_->Pause();
}

void AudioService::ResumePlayList() {
    if (musicAudioSource_) musicAudioSource_->Play();
}

bool AudioService::IsPlayingPlayList() const {
    return musicAudioSource_ && musicAudioSource_->IsPlaying();
}

void AudioService::PauseEverything() {
    engine::Audio().isPaused = true;
}

void AudioService::ResumeEverything() {
    engine::Audio().isPaused = false;
}

void AudioService::SetSoundValue(float value) {
    engine::Audio().soundVolume = value;
}

void AudioService::SetMusicValue(float value) {
    engine::Audio().musicVolume = value;
}

void AudioService::BindVolumes() {
    // Renewing ends the previous binding, so loading user data again does not leave two
    // subscriptions on each setting.
    const engine::Lifetime binding = compositeDisposable_.Renew();
    soundSetting_.MusicValue.Subscribe({binding, [this](float value) { SetMusicValue(value); }});
    soundSetting_.SoundValue.Subscribe({binding, [this](float value) { SetSoundValue(value); }});
}

engine::Task<AudioService::Source> AudioService::GetAudioSource(AudioChannel channel) {
    const Source source = co_await objectPoolManager_.Spawn<engine::AudioSource>(AudioSourceKey);
    // A pooled source may still have the settings of its last use, so they are reset before it is
    // handed out.
    source->clip = {};
    source->volume = 1;
    source->pitch = 1;
    source->loop = false;
    source->channel = channel;
    co_return source;
}

void AudioService::Recycle(Source source) {
    if (!source) return;
    source->Stop();
    source->clip = {};
    // The check keeps a source that is already back in the pool from being returned twice.
    if (objectPoolManager_.IsSpawned(source->Object())) objectPoolManager_.Recycle(*source);
}

engine::Task<> AudioService::PlayOn(std::string key, Source sender) {
    const auto clip = co_await gameAssets_.LoadAssetAsync<AudioClip>(key);
    // Tested after the load, because the sender may have been destroyed in the meantime.
    if (sender) sender->PlayOneShot(clip);
}

engine::Task<> AudioService::PlayOnce(std::string key, float volumeScale) {
    const auto clip = co_await gameAssets_.LoadAssetAsync<AudioClip>(key);
    const Source source = co_await GetAudioSource(AudioChannel::Sound);
    source->PlayOneShot(clip, volumeScale);
    // The clip's own length fits as the waiting time because GetAudioSource has set the pitch to
    // 1.
    co_await engine::Delay(clip->Length());
    Recycle(source);
}

engine::Task<> AudioService::PlayLooping(std::string key, float volumeScale, float fadeSeconds) {
    // Get, not Renew: overlapping starts of one key share a request, and a single stop ends them
    // all.
    const engine::Lifetime request = loopRequests_[key].Get();
    const auto clip = co_await gameAssets_.LoadAssetAsync<AudioClip>(key);
    const Source source = co_await GetAudioSource(AudioChannel::Sound);
    if (!request.IsAlive()) co_return Recycle(source);
    // Two overlapping starts of a key can both get this far. The first puts its source into the
    // map; the second finds it there, warns and returns its own.
    if (GetLoopingSound(key)) {
        logService_.Warning("You already played  looping - " + key + "!!!!, do you want to play it again?");
        co_return Recycle(source);
    }
    source->clip = clip;
    source->PlayLooping(volumeScale, fadeSeconds);
    loopingSoundNameToSources_[key] = source;
}

engine::Task<> AudioService::LoadMusic(std::string key, MusicSettings settings) {
    // The newest request wins: if B is asked for while A is loading, A finds its request ended and
    // gives up, even if its clip arrives last.
    const engine::Lifetime request = musicRequest_.Renew();
    const auto clip = co_await gameAssets_.LoadAssetAsync<AudioClip>(key);
    if (!request.IsAlive()) co_return;
    PlayPlayList(clip, settings.random, settings.volumeScale, settings.fadeSeconds,
                 settings.fadeProgressThreshold, settings.persist);
}

engine::Task<> AudioService::PlayMusic(std::shared_ptr<AudioClip> clip, MusicSettings settings) {
    const engine::Lifetime request = musicRequest_.Get();
    const Source source = co_await GetAudioSource(AudioChannel::Music);
    // The source is not in musicAudioSource_ yet, so nobody else could return it. From the next
    // line on, FadeOutMusic takes care of that.
    if (!request.IsAlive()) co_return Recycle(source);
    musicAudioSource_ = source;
    source->clip = std::move(clip);

    // The threshold is the percentage of the fade that passes before the new music starts: a 2 s
    // fade with a threshold of 50 gives a delay of 1 s. Clamping makes anything above 100 wait for
    // the whole fade and a negative value not wait at all.
    const float delay = settings.fadeSeconds * std::clamp(settings.fadeProgressThreshold / 100, 0.0f, 1.0f);
    if (delay > 0) co_await engine::Delay(delay);
    // Whoever has superseded the request by now also returns the source.
    if (!request.IsAlive() || !source) co_return;

    source->PlayLooping(settings.volumeScale, settings.fadeSeconds);
    if (!settings.persist) {
        EndMusicWithScene();
    } else if (&source->Object().GetScene() != &engine::GetWorld().LastingScene()) {
        // A pool takes the objects that it has handed out with it, so the whole pool has to stay.
        engine::KeepAcrossScenes(source->GetTransform().Parent()->Object());
    }
}

// Watches beside the music until the scene that was active at its start is gone or
// musicAudioSource_ has changed. In the second case the music was stopped or replaced, and there
// is nothing left to fade.
engine::Task<> AudioService::EndMusicWithScene() {
    const Source source = musicAudioSource_;
    // Taken once at the start, since ActiveScene() would later name the new scene.
    const engine::Lifetime scene = engine::GetWorld().ActiveScene().GetLifetime();
    while (scene.IsAlive() && musicAudioSource_ == source) co_await engine::NextFrame();
    if (musicAudioSource_ == source) FadeOutMusic(0);
}

void AudioService::FadeOutMusic(float fadeSeconds) {
    // The field is emptied at once, so new music can take it while the old source is still fading.
    // The callback keeps the old source and returns it to the pool when the fade is complete.
    const Source source = std::exchange(musicAudioSource_, nullptr);
    if (source) source->FadeTo(0, fadeSeconds).OnComplete({this, [this, source] { Recycle(source); }});
}

}  // namespace kivo
