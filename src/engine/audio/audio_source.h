#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Which of the two global volumes applies.
enum class AudioChannel { Sound, Music };
DESCRIBE_ENUM(AudioChannel, Sound, Music)

/// Plays a clip, with any number of one-shots over it. It keeps time by the unscaled clock, whether or not
/// there is a sound card, and stops when it is switched off.
class AudioSource final : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    /// The speed of play; 2 is an octave up.
    float pitch = 1;
    bool loop = false;
    AudioChannel channel = AudioChannel::Sound;

    /// Plays `clip` on from Time(). Does nothing without one.
    void Play();
    /// Plays `clip` round and round, rising from silence to `toVolume`.
    void PlayLooping(float toVolume, float fadeSeconds);
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    void Pause() { isPaused_ = true; }
    /// Silences the one-shots too, ends any fade and goes back to the start.
    void Stop();
    bool IsPlaying() const { return !isPaused_ && (main_.clip || !oneShots_.empty()); }

    /// Seconds into `clip`.
    float Time() const { return static_cast<float>(main_.time); }
    void SetTime(float seconds);

    /// Takes over from any fade that is running.
    Tween FadeTo(float toVolume, float seconds);

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;

    /// Appends what is heard now, and then moves on by `seconds`.
    void Advance(float seconds, float channelVolume, std::vector<Voice>& heard);

    /// Holds a clip only while that is playing or paused.
    Voice main_;
    std::vector<Voice> oneShots_;
    bool isPaused_ = false;

    DESCRIBE(AudioSource, (Component), clip, volume, pitch, loop, channel)
};

}  // namespace engine
