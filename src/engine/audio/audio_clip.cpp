/*
 * Reads WAV files and hands out their samples. Load has ReadLayout find the format and the place
 * of the samples, then either reads them all or, for a long sound, notes only where they lie.
 * ClipReader hides that difference: it indexes a held clip directly and keeps a moving block of a
 * streamed one, which Fetch refills when an index falls outside it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "engine/assets/asset_kind.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr std::uint16_t kPlainSamples = 1;
constexpr std::uint16_t kDescribedSamples = 0xFFFE;

/// The little-endian number at `at` in `bytes`.
template <class Number>
Number NumberAt(std::span<const char> bytes, std::size_t at) {
    Number number = 0;
    // Goes from the last byte to the first: 0x34 0x12 gives 0x12, then 0x1234. The unsigned cast
    // keeps bytes from 0x80 up from turning negative.
    for (std::size_t i = sizeof(Number); i-- > 0;)
        number = static_cast<Number>(number << 8 | static_cast<unsigned char>(bytes[at + i]));
    return number;
}

// Samples are kept as the file holds them.
static_assert(std::endian::native == std::endian::little);

/// What the file lacks is heard as silence.
void ReadSamples(std::istream& file, std::span<int16_t> samples) {
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    // Whole samples only: after 7 of 8 bytes, three count as read and the fourth becomes silence.
    const auto read = static_cast<std::size_t>(file.gcount()) / sizeof(int16_t);
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(read), samples.end(), int16_t{0});
}

struct Layout {
    int samplesPerSecond = 0;
    std::streamoff firstByte = 0;
    std::ptrdiff_t count = 0;
};

/// Finds the format and the samples among the file's chunks.
Layout ReadLayout(std::ifstream& file) {
    std::array<char, 12> riff{};
    if (!file.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        throw FormatError("Not a WAV file: it has no RIFF WAVE header");
    }
    Layout layout;
    bool hasFormat = false;
    // Each chunk is a four-byte name, a four-byte size and then its content. Seeking from `start`
    // passes over unknown chunks and whatever a format holds beyond its first 16 bytes.
    for (std::array<char, 8> chunk{}; file.read(chunk.data(), chunk.size());) {
        const auto size = NumberAt<std::uint32_t>(chunk, 4);
        const std::streamoff start = file.tellg();
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<char, 16> format{};
            if (size < format.size() || !file.read(format.data(), format.size())) {
                throw FormatError("Not a WAV file: its format is cut short");
            }
            const auto kind = NumberAt<std::uint16_t>(format, 0);
            if ((kind != kPlainSamples && kind != kDescribedSamples) ||
                NumberAt<std::uint16_t>(format, 2) != 1 || NumberAt<std::uint16_t>(format, 14) != 16) {
                throw FormatError("A sound must hold 16-bit mono samples");
            }
            // The cap keeps the number within an int, and zero is refused because Length divides
            // by it.
            layout.samplesPerSecond =
                static_cast<int>(std::min<std::uint32_t>(NumberAt<std::uint32_t>(format, 4), 1 << 20));
            if (layout.samplesPerSecond == 0) throw FormatError("A sound must have samples per second");
            hasFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!hasFormat) break;
            file.seekg(0, std::ios::end);
            const std::streamoff available = file.tellg() - start;
            layout.firstByte = start;
            // The size in the header may exceed what the file holds, so the smaller one counts;
            // two bytes make a sample, and an odd last byte is dropped.
            layout.count = std::min<std::streamoff>(size, available) / 2;
            if (layout.count == 0) break;
            return layout;
        }
        // A chunk takes an even number of bytes.
        file.seekg(start + size + (size & 1));
    }
    throw FormatError("Not a WAV file: it has no samples, or they come before their format");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    std::ifstream stream(file.path, std::ios::binary);
    const Layout layout = ReadLayout(stream);
    auto clip = std::make_shared<AudioClip>(AudioClip{.samplesPerSecond = layout.samplesPerSecond});
    if (layout.count > kLongestHeld) {
        clip->stream = Stream{file.path, layout.firstByte, layout.count};
        return clip;
    }
    clip->samples.resize(layout.count);
    stream.clear();
    stream.seekg(layout.firstByte);
    ReadSamples(stream, clip->samples);
    return clip;
}

int16_t ClipReader::operator[](std::ptrdiff_t index) {
    if (!clip_->stream) return clip_->samples[static_cast<std::size_t>(index)];
    if (index < blockStart_ || index >= blockStart_ + std::ssize(block_)) Fetch(index);
    return block_[static_cast<std::size_t>(index - blockStart_)];
}

void ClipReader::Fetch(std::ptrdiff_t index) {
    const AudioClip::Stream& stream = *clip_->stream;
    // A sample is heard with the one before it and the two after.
    blockStart_ = std::max<std::ptrdiff_t>(0, index - 1);
    // Index 5000 gives a block from 4999 to 9094. Near the end it is shorter: with 300000 samples,
    // index 299000 leaves 1001.
    block_.resize(static_cast<std::size_t>(std::min(kBlock, stream.count - blockStart_)));
    if (!file_.is_open()) file_.open(stream.file, std::ios::binary);
    // A read that fell short leaves its error flags set, and the next seek and read would fail
    // because of them.
    file_.clear();
    file_.seekg(stream.firstByte + static_cast<std::streamoff>(blockStart_) * 2);
    ReadSamples(file_, block_);
}

}  // namespace engine
