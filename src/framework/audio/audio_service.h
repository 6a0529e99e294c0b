#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/container/entry_points.h"
#include "framework/injection/lifecycle.h"

namespace kivo {

class IGameAssets;
class ILogService;
class ObjectPoolManager;
class SignalBus;
struct SoundSetting;

/// Plays sounds and music by asset key. The play operations return at once and start when the clip has
/// loaded; one that cannot be loaded is logged. `isAverage` and `random` change nothing.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// Once, on the caller's own source.
    virtual void PlaySound(const std::string& key, engine::Handle<engine::AudioSource> sender) = 0;
    /// A key loops at most once at a time. Only a loop fades in.
    virtual void PlaySound(const std::string& key, bool isLoop = false, float volumeScale = 1,
                           float fadeSeconds = 1, bool isAverage = false) = 0;
    virtual engine::Handle<engine::AudioSource> GetLoopingSound(const std::string& key) const = 0;
    /// These stop a loop that is still loading, too.
    virtual void StopLoopingSound(const std::string& key) = 0;
    virtual void StopAllSound() = 0;
    /// The sounds, and the music with a fade.
    virtual void StopAll() = 0;

    /// Loops the music in place of any other; of overlapping requests the latest wins. It starts when the old
    /// music's fade is `fadeProgressThreshold` per cent through, and ends with the scene unless it is to
    /// `persist`.
    virtual void PlayPlayList(const std::string& musicKey, bool random = false, float volumeScale = 1,
                              float fadeSeconds = 1, float fadeProgressThreshold = 0,
                              bool persist = false) = 0;
    virtual void PlayPlayList(std::shared_ptr<engine::AudioClip> clip, bool random = false,
                              float volumeScale = 1, float fadeSeconds = 1, float fadeProgressThreshold = 0,
                              bool persist = false) = 0;
    virtual void StopPlayList(float fadeSeconds = 1) = 0;

    // Without music these do nothing, and the time is -1.
    virtual void SetPlayListTime(float seconds) = 0;
    virtual float GetPlayListTime() const = 0;
    virtual void SetPlayListPitch(float pitch) = 0;
    virtual void SetPlayListLoop(bool isLoop) = 0;
    virtual void PausePlayList() = 0;
    virtual void ResumePlayList() = 0;
    virtual bool IsPlayingPlayList() const = 0;
    virtual void StopAllPlayList() = 0;

    virtual void PauseEverything() = 0;
    virtual void ResumeEverything() = 0;
};

/// Plays on pooled sources, at the volumes of the player's SoundSetting once the records are loaded.
class AudioService : public IAudioService,
                     public IInitializable,
                     public engine::IDisposable,
                     public engine::Owner {
public:
    static constexpr const char* AudioSourceKey = "AudioSource";

    AudioService(SignalBus& signalBus, SoundSetting& soundSetting, IGameAssets& gameAssets,
                 ObjectPoolManager& objectPoolManager, ILogService& logService);
    /// The service made last. Throws when there is none.
    static IAudioService& Instance();

    void Initialize() final;
    void Dispose() final { compositeDisposable_.End(); }

    void PlaySound(const std::string& key, engine::Handle<engine::AudioSource> sender) override;
    void PlaySound(const std::string& key, bool isLoop, float volumeScale, float fadeSeconds,
                   bool isAverage) override;
    engine::Handle<engine::AudioSource> GetLoopingSound(const std::string& key) const final;
    void StopLoopingSound(const std::string& key) final;
    void StopAllSound() final;
    void StopAll() final;

    void PlayPlayList(const std::string& musicKey, bool random, float volumeScale, float fadeSeconds,
                      float fadeProgressThreshold, bool persist) override;
    void PlayPlayList(std::shared_ptr<engine::AudioClip> clip, bool random, float volumeScale,
                      float fadeSeconds, float fadeProgressThreshold, bool persist) override;
    void StopPlayList(float fadeSeconds) final;
    void SetPlayListTime(float seconds) final;
    float GetPlayListTime() const final;
    void SetPlayListPitch(float pitch) final;
    void SetPlayListLoop(bool isLoop) final;
    void PausePlayList() final;
    void ResumePlayList() final;
    bool IsPlayingPlayList() const final;
    void StopAllPlayList() final { StopPlayList(1); }

    void PauseEverything() final;
    void ResumeEverything() final;

    virtual void SetSoundValue(float value);
    virtual void SetMusicValue(float value);

private:
    using Source = engine::Handle<engine::AudioSource>;

    struct MusicSettings {
        bool random;
        float volumeScale;
        float fadeSeconds;
        float fadeProgressThreshold;
        bool persist;
    };

    void BindVolumes();
    engine::Task<Source> GetAudioSource(engine::AudioChannel channel);
    void Recycle(Source source);

    engine::Task<> PlayOn(std::string key, Source sender);
    engine::Task<> PlayOnce(std::string key, float volumeScale);
    engine::Task<> PlayLooping(std::string key, float volumeScale, float fadeSeconds);
    engine::Task<> LoadMusic(std::string key, MusicSettings settings);
    engine::Task<> PlayMusic(std::shared_ptr<engine::AudioClip> clip, MusicSettings settings);
    engine::Task<> EndMusicWithScene();
    void FadeOutMusic(float fadeSeconds);

    SignalBus& signalBus_;
    SoundSetting& soundSetting_;
    IGameAssets& gameAssets_;
    ObjectPoolManager& objectPoolManager_;
    ILogService& logService_;
    engine::LifetimeSource compositeDisposable_;
    std::map<std::string, Source> loopingSoundNameToSources_;
    Source musicAudioSource_;

    // A start looks at its request after each wait. Cancelling it instead would lose a source on its way.
    std::map<std::string, engine::LifetimeSource> loopRequests_;
    engine::LifetimeSource musicRequest_;

    DESCRIBE(AudioService, (IAudioService, IInitializable, IDisposable))
};

}  // namespace kivo
