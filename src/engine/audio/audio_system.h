#pragma once

#include <optional>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSource;

/// Plays the running audio sources. A run on a virtual clock leaves the sound card alone.
class AudioSystem final : public Owner {
public:
    AudioSystem();

    /// The two global volumes, 0..1.
    float soundVolume = 1;
    float musicVolume = 1;
    /// Holds every source where it is, those that start meanwhile too.
    bool isPaused = false;

    /// Stops every source that is not playing music.
    void StopSounds();
    /// What the last frame gave to be heard.
    const std::vector<Voice>& Heard() const { return heard_; }

private:
    friend class AudioSource;

    uint64_t NextVoiceId() { return ++lastVoiceId_; }
    void Advance();
    void FallSilent();

    std::vector<AudioSource*> sources_;
    std::vector<Voice> heard_;
    uint64_t lastVoiceId_ = 0;
    Mixer mixer_;
    std::optional<Speaker> speaker_;
};

/// The current run's audio.
inline AudioSystem& Audio() {
    return System<AudioSystem>();
}

}  // namespace engine
