#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Bitmap;
struct InputEvent;

struct WindowSettings {
    std::string title;
    /// In the desktop's units; by default a phone's shape, enlarged on a dense display. Shrinks to fit.
    std::optional<glm::ivec2> size;
    /// Gives only a graphics context, and needs no display.
    bool isOffscreen = false;
};

/// A rectangle of whole pixels, from the bottom left.
struct Viewport {
    glm::ivec2 origin;
    glm::ivec2 size;

    bool operator==(const Viewport&) const = default;
};

/// The centred part of a window that the game fills: all of it between 9:21 and 3:4, with bars beyond.
Viewport GameViewIn(glm::ivec2 windowSize);

/// The desktop window and its OpenGL ES context. It must outlive the run that draws in it.
class Window {
public:
    /// Throws Error, with a sentence for the player, if there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);

    void SetIcon(const Bitmap& icon);
    /// Hands everything that has happened to the run's Input, Display and Device.
    void PollEvents();
    /// Sleeps until something happens, or a short while has passed.
    static void WaitForEvent();
    Viewport GameView() const;
    /// Shows what was drawn.
    void Swap();

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    glm::ivec2 PixelSize() const;
    Vec2 DesktopSize() const;
    /// From the desktop's units, measured from the window's top left, to pixels of the game view.
    Vec2 ToGameView(Vec2 point) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    /// The system's name for each finger that is down, by our number for it.
    std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace engine
