/*
 * Adds the audio source to the registry of types that it is given.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
}

}  // namespace engine
