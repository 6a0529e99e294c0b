#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One clip being heard.
struct Voice {
    /// A voice goes on from where it was for as long as it keeps its id; a new id starts at `time`.
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    /// Seconds into the clip.
    double time = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

/// Turns voices into samples. The game tells it what should be heard and never asks it anything, so the
/// sound card's timing cannot change a run. Its two operations may be called from different threads, and
/// `Render` reads long sounds from their files.
class Mixer {
public:
    static constexpr int kSamplesPerSecond = 48000;

    /// Replaces what is heard. Changes of gain, and voices that are left out, fade over one Render.
    void SetVoices(std::span<const Voice> voices);
    /// Writes the next samples, each within -1..1.
    void Render(std::span<float> output);

private:
    struct Channel {
        Channel(const Voice& voice, float heardGain)
            : voice(voice), heardGain(heardGain), reader(*voice.clip) {}

        Voice voice;
        float heardGain;
        bool isWanted = true;
        ClipReader reader;

        void AddTo(std::span<float> output);
    };

    std::mutex mutex_;
    std::vector<Channel> channels_;
};

}  // namespace engine
