#pragma once

namespace kivo {

struct ApplicationPauseSignal {
    /// True on going to the background, false on coming back.
    bool PauseStatus = false;
};

struct UpdateTimeAfterFocusSignal {
    /// Seconds away, by the wall clock: negative if that was set back meanwhile.
    double MinimizeTime = 0;
};

struct ApplicationQuitSignal {};

}  // namespace kivo
