#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct AssetFile;

/// A recorded sound, in mono.
struct AudioClip {
    static constexpr std::string_view kExtensions = ".wav";
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    std::vector<int16_t> samples;
    int samplesPerSecond = 24000;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(samplesPerSecond); }
};

}  // namespace engine
