#pragma once

#include <cstdint>

#include "engine/core/uuid.h"

namespace engine {

/// A seeded source of random numbers that gives the same ones on every platform. It also serves as a
/// standard bit generator, but the standard distributions and `std::shuffle` do differ between platforms.
class Random {
public:
    using result_type = std::uint64_t;

    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
    int Range(int min, int maxExclusive);
    float Range(float min, float max);
    /// At least 0 and below 1.
    float Value();
    /// A version 4 identifier.
    Uuid NextUuid();

    result_type operator()();
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }

private:
    std::uint64_t state_;
};

}  // namespace engine
