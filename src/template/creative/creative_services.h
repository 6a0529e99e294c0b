#pragma once

#include "engine/core/event.h"
#include "framework/injection/lifecycle.h"
#include "template/creative/cheat_detectors.h"

namespace engine {
class Canvas;
}

namespace veyra {

/// The canvas that carries every screen; null when the scene has none.
engine::Canvas* FindScreensCanvas();

/// Flips `IsShowUI` at a touch of three fingers, or three very quick clicks. Hiding things is up to its
/// listeners. Clicks count on until a pause, so a longer burst of them flips it only once.
class CreativeService final : public kivo::ITickable {
public:
    bool IsShowUI = true;
    bool EnableTripleTap = false;
    engine::Event<> OnTripleTap;

    void Tick() override;
    void DisableTripleTap() { EnableTripleTap = false; }

private:
    static constexpr float kTouchTime = 0.25f;

    void Toggle();

    /// Unscaled seconds left for the next click to count on.
    float counter_ = 0;
    int touchCount_ = 0;

    DESCRIBE(CreativeService, (kivo::ITickable))
};

/// Switches every screen off, or on again, at three quick taps.
class NewCreativeService final : public kivo::IInitializable, public engine::Owner {
public:
    bool EnableTripleTap = true;
    /// Tells whether the screens now show.
    engine::Event<bool> OnTripleTap;

    void Initialize() override;
    void DisableTripleTapAction() { EnableTripleTap = false; }

private:
    static constexpr double kTapSeconds = 0.4;

    void Watch();

    TripleTapCheatDetector taps_{kTapSeconds};

    DESCRIBE(NewCreativeService, (kivo::IInitializable))
};

}  // namespace veyra
