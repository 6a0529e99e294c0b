/*
 * Collects at the end of each frame what the sources let be heard and, with an open speaker, hands
 * that list to the mixer. While paused no source advances and the mixer gets nothing, so a source
 * keeps its place.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"

namespace engine {

AudioSystem::AudioSystem() {
    if (!Time().IsVirtual()) speaker_.emplace(mixer_);
    OnPhase(Phase::EndOfFrame, {this, &AudioSystem::Advance});
    // No frames run in the background, and the sound card would play on without them.
    System<Device>().pauseChanged.Add({this, &AudioSystem::FallSilent});
}

void AudioSystem::StopSounds() {
    // The copy stays valid should a Stop change sources_.
    for (AudioSource* source : std::vector(sources_)) {
        if (source->channel == AudioChannel::Sound) source->Stop();
    }
}

void AudioSystem::Advance() {
    if (isPaused || System<Device>().IsPaused()) return FallSilent();
    heard_.clear();
    for (AudioSource* source : sources_) {
        source->Advance(Time().UnscaledDelta(),
                        source->channel == AudioChannel::Music ? musicVolume : soundVolume, heard_);
    }
    if (speaker_ && speaker_->IsOpen()) mixer_.SetVoices(heard_);
}

void AudioSystem::FallSilent() {
    heard_.clear();
    mixer_.SetVoices({});
}

}  // namespace engine
