/*
 * Runs the game in real time: each turn handles window events, advances the run by the time since
 * the last turn, draws, shows the picture and sleeps until the next deadline. While the device is
 * paused, nothing is drawn and the loop waits for events instead.
 */
#include "engine/device/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kHighestFrameRate = 60;

RealClock::duration FrameLength(int targetRate) {
    // A target of zero or less means the highest rate; 30 stays 30, and 144 is held to 60.
    const int rate = targetRate > 0 ? std::min(targetRate, kHighestFrameRate) : kHighestFrameRate;
    return RealClock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

void RunMainLoop(Window& window, const std::function<void(double seconds)>& advance) {
    const auto& device = System<Device>();
    auto& renderer = System<Renderer>();
    auto last = RealClock::now();
    auto due = last;
    // Each call also restarts the measurement, so the stretches join up without gap or overlap.
    const auto lap = [&last] {
        const auto now = RealClock::now();
        return std::chrono::duration<double>(now - std::exchange(last, now)).count();
    };

    for (window.PollEvents(); !device.IsQuitRequested(); window.PollEvents()) {
        if (device.IsPaused()) {
            Window::WaitForEvent();
            advance(lap());
            continue;
        }
        advance(lap());
        renderer.DrawFrame();
        renderer.CopyToWindow(window.GameView().origin);
        window.Swap();

        // Counting from the last deadline keeps the rate exact, and a late frame is not made up for.
        due = std::max(due + FrameLength(device.targetFrameRate), RealClock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
