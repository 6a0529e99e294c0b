#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct AssetFile;

/// A recorded sound, in mono. A short one is held whole; a long one, such as music, stays in its file and
/// is read as it is heard.
struct AudioClip {
    static constexpr std::string_view kExtensions = ".wav";
    /// Longer sounds, in samples, are read as they are heard.
    static constexpr std::ptrdiff_t kLongestHeld = 1 << 18;
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    /// Where the samples of a sound that is read as it is heard lie in its file.
    struct Stream {
        std::filesystem::path file;
        std::streamoff firstByte = 0;
        std::ptrdiff_t count = 0;
    };

    /// Empty for a sound that is read as it is heard.
    std::vector<int16_t> samples;
    int samplesPerSecond = 24000;
    std::optional<Stream> stream;

    std::ptrdiff_t Count() const { return stream ? stream->count : std::ssize(samples); }
    /// In seconds.
    float Length() const { return static_cast<float>(Count()) / static_cast<float>(samplesPerSecond); }
};

/// Gives a clip's samples, reading those of a long one from its file a block at a time. Each voice has its
/// own, for two voices of one clip are at different places in it.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip) : clip_(&clip) {}

    /// `index` lies within the clip. A file that can no longer be read is heard as silence.
    int16_t operator[](std::ptrdiff_t index);

private:
    static constexpr std::ptrdiff_t kBlock = 4096;

    void Fetch(std::ptrdiff_t index);

    const AudioClip* clip_;
    std::ifstream file_;
    std::vector<int16_t> block_;
    std::ptrdiff_t blockStart_ = 0;
};

}  // namespace engine
