#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "template/features/game_features_setting.h"

namespace veyra {

/// Watches the pointer for a gesture.
class ICheatDetector {
public:
    virtual ~ICheatDetector() = default;

    /// Once a frame. True on the frame that completes the gesture.
    virtual bool Check() = 0;
};

std::unique_ptr<ICheatDetector> MakeCheatDetector(const GameFeaturesSetting& features);

/// Counts taps that each come within `tapThreshold` unscaled seconds of the last.
class TapSeries {
public:
    TapSeries(int tapCount, double tapThreshold) : tapCount_(tapCount), tapThreshold_(tapThreshold) {}

    /// True for the tap that completes the series; the next begins another.
    bool Tap();
    void Break() { currentTapCount_ = 0; }

private:
    int tapCount_;
    double tapThreshold_;
    int currentTapCount_ = 0;
    double lastTapTime_ = 0;
};

class TripleTapCheatDetector final : public ICheatDetector {
public:
    explicit TripleTapCheatDetector(double tapThreshold) : taps_(3, tapThreshold) {}

    bool Check() override;

private:
    TapSeries taps_;
};

class TapOnCornerCheatDetector final : public ICheatDetector {
public:
    /// The zone is a square of `tapZoneSize` pixels.
    TapOnCornerCheatDetector(TapCheatPosition tapCheatPosition, int tapZoneSize, int tapCount,
                             double tapThreshold)
        : tapCheatPosition_(tapCheatPosition), tapZoneSize_(tapZoneSize), taps_(tapCount, tapThreshold) {}

    bool Check() override;

private:
    bool IsInZone(engine::Vec2 position) const;

    TapCheatPosition tapCheatPosition_;
    int tapZoneSize_;
    TapSeries taps_;
};

/// Three circles in one stroke. Only the sweep about its centre tells, so a line there and back will do for
/// one.
class CircleDrawCheatDetector final : public ICheatDetector {
public:
    bool Check() override;

private:
    /// In fractions of the screen.
    std::vector<engine::Vec2> points_;
    int circleCount_ = 0;
    bool isDrawing_ = false;
};

}  // namespace veyra
