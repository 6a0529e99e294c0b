#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// A recorded sound, in mono.
struct AudioClip {
    std::vector<int16_t> samples;
    int samplesPerSecond = 24000;

    /// Reads the contents of a WAV file. Throws FormatError.
    static AudioClip FromWav(std::string_view bytes);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(samplesPerSecond); }
};

}  // namespace engine
