#pragma once

#include <functional>

namespace engine {

class Window;

/// Plays the current run in `window`, in real time, until quitting is requested. `advance` is given each
/// stretch of seconds that passes, those of a pause included.
void RunMainLoop(Window& window, const std::function<void(double seconds)>& advance);

}  // namespace engine
