#include "engine/core/random.h"

namespace engine {

// SplitMix64: one word of state, and neighbouring seeds give unrelated sequences.
Random::result_type Random::operator()() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // With 64 bits drawn for a width of at most 32, the bias of the remainder is below one in four billion.
    const auto width = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((*this)() % width));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return static_cast<float>((*this)() >> 40) * 0x1p-24f;
}

Uuid Random::NextUuid() {
    Uuid id;
    for (std::uint8_t& byte : id.bytes) byte = static_cast<std::uint8_t>((*this)());
    id.bytes[6] = (id.bytes[6] & 0x0f) | 0x40;
    id.bytes[8] = (id.bytes[8] & 0x3f) | 0x80;
    return id;
}

}  // namespace engine
