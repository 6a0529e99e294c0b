#pragma once

#include <cstdint>
#include <string>

namespace kivo {

class IProgressPercent {
public:
    /// Always within 0..1.
    virtual float Percent() const = 0;

protected:
    ~IProgressPercent() = default;

    /// 0 when the total is zero or unknown.
    static float Fraction(std::int64_t done, std::int64_t total);
};

/// How far the tables' source is ready: the download's progress, or all at once for the resources.
struct LoadBlueprintDataProgressSignal final : IProgressPercent {
    explicit LoadBlueprintDataProgressSignal(std::int64_t done = 0, std::int64_t total = 0)
        : percent(Fraction(done, total)) {}

    float Percent() const override { return percent; }

    float percent;
};

/// Counts the tables that were read without fault, so it may end below 1. It is fired from worker threads,
/// one at a time: subscribers must only store its values.
struct ReadBlueprintProgressSignal final : IProgressPercent {
    int MaxBlueprint = 0;
    int CurrentProgress = 0;

    float Percent() const override { return Fraction(CurrentProgress, MaxBlueprint); }
};

/// Loading has ended, and the tables may be used.
struct LoadBlueprintDataSucceedSignal {};

struct LoadBlueprintDataSignal {
    std::string Url;
    std::string Hash;
};

}  // namespace kivo
