#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace playtest {

class Playtest;

/// From fractions of the window, measured from its top left, to the pixels that input uses.
engine::Vec2 PixelAt(engine::Vec2 fraction);

/// Plays through the device's input alone, and runs the frames that each gesture takes.
/// A gesture throws Error if what it is aimed at does not turn up.
class Finger {
public:
    Finger(Playtest& playtest, std::uint64_t seed, float jitter);

    void Press(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Release();
    void Back();
    void TapAt(engine::Vec2 pixel);
    void DragThrough(const std::vector<engine::Vec2>& pixels);

    void Tap(std::string_view name);
    /// In fractions of the draw panel, from its bottom left.
    void Stroke(const std::vector<engine::Vec2>& points);
    /// In world coordinates on the car park's ground.
    void Path(const std::vector<engine::Vec2>& points);
    void CloseAd();

    /// The tool's own source of chance, apart from the game's.
    engine::Random random;

private:
    Playtest& playtest_;
    float jitter_;
    engine::Vec2 position_;
};

}  // namespace playtest
