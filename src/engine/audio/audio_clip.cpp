#include "engine/audio/audio_clip.h"

#include <cstring>
#include <memory>

#include <SDL.h>

#include "engine/assets/asset_kind.h"
#include "engine/core/errors.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.path.c_str(), "rb"), 1, &format, &data, &size)) {
        throw FormatError("Not a WAV file: {}", SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size < sizeof(int16_t)) {
        throw FormatError("A sound must hold 16-bit mono samples");
    }

    AudioClip clip{std::vector<int16_t>(size / sizeof(int16_t)), format.freq};
    std::memcpy(clip.samples.data(), data, clip.samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace engine
