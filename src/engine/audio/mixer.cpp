/*
 * Mixes voices into one stream of samples for another thread to draw. SetVoices matches the wanted
 * voices to channels by id; Render lets each channel add itself with a gliding gain and then
 * limits the sum. Both hold mutex_ while they touch channels_, so a new list takes effect between
 * two renders.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The clip between its samples, on the cubic through the four nearest.
float SampleAt(ClipReader& clip, std::ptrdiff_t size, double position, bool loop) {
    const auto at = [&](std::ptrdiff_t index) -> float {
        // With 100 samples, -1 wraps to 99 and 101 to 1; without looping both read as silence.
        if (loop) index = (index + size) % size;
        return index >= 0 && index < size ? clip[index] / 32768.0f : 0;
    };
    const auto index = static_cast<std::ptrdiff_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const float a = at(index - 1);
    const float b = at(index);
    const float c = at(index + 1);
    const float d = at(index + 2);
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// Leaves ordinary levels alone and bends a pile-up of sounds smoothly towards full scale.
float Limit(float sample) {
    constexpr float kKnee = 0.8f;
    // A sample of 1.0 exceeds the knee by 0.2 and comes out as 0.8 + 0.2 * tanh(1), about 0.95.
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample
                       : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::SetVoices(std::span<const Voice> voices) {
    const std::scoped_lock lock(mutex_);
    // A channel left out earlier goes once a Render has brought it to silence; dropping it sooner
    // would cut it off.
    std::erase_if(channels_,
                  [](const Channel& channel) { return !channel.isWanted && channel.heardGain == 0; });
    for (Channel& channel : channels_) channel.isWanted = false;

    for (const Voice& voice : voices) {
        const auto known =
            std::ranges::find(channels_, voice.id, [](const Channel& c) { return c.voice.id; });
        if (known == channels_.end()) {
            // A clip's own beginning is clean; entering it anywhere else would click without a fade.
            channels_.emplace_back(voice, voice.time == 0 ? voice.gain : 0);
            continue;
        }
        // The channel keeps its own position: Render moves it on apart from the game's clock, and
        // a jump would click.
        const double heardTime = known->voice.time;
        if (known->voice.clip != voice.clip) known->reader = ClipReader(*voice.clip);
        known->voice = voice;
        known->voice.time = heardTime;
        known->isWanted = true;
    }
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : channels_) channel.AddTo(output);
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::Channel::AddTo(std::span<float> output) {
    const AudioClip& clip = *voice.clip;
    const float wantedGain = isWanted ? voice.gain : 0;
    const float gainStep = (wantedGain - heardGain) / static_cast<float>(output.size());
    for (float& sample : output) {
        sample += heardGain * SampleAt(reader, clip.Count(), voice.time * clip.samplesPerSecond, voice.loop);
        heardGain += gainStep;
        voice.time += static_cast<double>(voice.pitch) / kSamplesPerSecond;
    }
    // The summed steps can miss the target by rounding, and SetVoices drops a channel only at
    // exactly 0.
    heardGain = wantedGain;
    if (voice.loop) voice.time = std::fmod(voice.time, clip.Length());
}

}  // namespace engine
