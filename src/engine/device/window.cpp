/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into calls on the run's
 * Input, Device and Display. The video subsystem starts first, then the window, then the context,
 * and they are torn down in reverse. PollEvents empties the queue and afterwards updates the
 * display size from the game view. Positions arrive in desktop units from the top left, and
 * ToGameView turns them into pixels from the bottom left of the game view.
 */
#include "engine/device/window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr float kWidestAspect = 3.f / 4;
constexpr float kNarrowestAspect = 9.f / 21;
constexpr glm::ivec2 kSmallestSize{135, 240};
constexpr float kPlainDesktopDpi = 96;
constexpr int kTitleBarAllowance = 48;
constexpr int kIdleMilliseconds = 250;

// Needs a running video subsystem, because SDL gives a null name without one.
bool IsDriver(std::string_view name) {
    return SDL_GetCurrentVideoDriver() == name;
}

/// X11 counts in pixels and leaves it to each program to grow on a dense display.
float DesktopScale() {
    float dpi = 0;
    if (!IsDriver("x11") || SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) != 0) return 1;
    // Rounds down to half steps and never shrinks: 144 dpi gives 1.5, while 120 dpi gives 1.
    return std::max(1.f, std::floor(2 * dpi / kPlainDesktopDpi) / 2);
}

glm::ivec2 OpeningSize(const WindowSettings& settings) {
    const Vec2 wanted = settings.size ? Vec2(*settings.size) : Display().Size() * DesktopScale();
    SDL_Rect usable;
    if (IsDriver("offscreen") || SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    // The smaller ratio wins, so the shape is kept, and the 1 prevents enlarging. With 1000 units
    // of height left, a wish for 1000 by 2000 opens at 500 by 1000.
    const Vec2 fit = Vec2(usable.w, usable.h - kTitleBarAllowance) / wanted;
    return glm::round(wanted * std::min({1.f, fit.x, fit.y}));
}

/// Graphics drivers leak their globals when unloaded, and are slow to load again for the next run.
void KeepLibrariesLoaded() {
    // Walks the loader's list of what is loaded now, so it must run after the context has brought
    // the driver in. RTLD_NOLOAD loads nothing new, RTLD_NODELETE pins the library, and dlclose
    // gives back only the extra reference.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        if (void* handle = dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

void HandleKey(const SDL_KeyboardEvent& key) {
    auto& input = System<Input>();
    const SDL_Keycode code = key.keysym.sym;
    // A held key goes back once, whereas Backspace and Enter below repeat while held.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) input.Push({.kind = Kind::Back});
    if (code == SDLK_BACKSPACE) input.Push({.kind = Kind::Backspace});
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) input.Push({.kind = Kind::Enter});
}

void HandleWindowChange(const SDL_WindowEvent& change) {
    auto& device = System<Device>();
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return device.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return device.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return device.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return device.SetFocused(false);
        default: return;
    }
}

}  // namespace

Viewport GameViewIn(glm::ivec2 windowSize) {
    const Vec2 window = windowSize;
    // The largest width the height allows, and the largest height the width allows. A window of
    // 1920 by 1080 gets a view of 810 by 1080 at x 555; one of 900 by 2400 gets 900 by 2100 at y
    // 150.
    const Vec2 largest = glm::round(Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect));
    // At least one pixel each way, so a window without area still gives a usable size.
    const glm::ivec2 size = glm::max(glm::min(window, largest), Vec2(1));
    return {(windowSize - size) / 2, size};
}

Window::Video::Video(bool isOffscreen) {
    // Without a window nobody polls for the quit event that SDL makes of SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // HandleFinger deals with touches; mouse events made from them would count each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without this folder there can be no Wayland, and looking for it prints a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The override priority is needed to win over a driver named in the environment.
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back on drawing where nobody can see it.
    if (isStarted && (SDL_GetHint(SDL_HINT_VIDEODRIVER) || !(IsDriver("offscreen") || IsDriver("dummy"))))
        return;
    // The destructor does not run when a constructor throws, so the subsystem is stopped here.
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("There is no display to open a window on.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings)
    : video_(settings.isOffscreen),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer has its own depth buffer; the window only receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = OpeningSize(settings);
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays empty too, so the check below covers both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw Error("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError());
    KeepLibrariesLoaded();
    if (settings.isOffscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // Pixels of 32 bits need no padding between rows, so one copy fills the surface, provided the
    // bitmap has four bytes a pixel.
    std::ranges::copy(icon.pixels, static_cast<std::uint8_t*>(surface->pixels));
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    auto& display = System<Display>();
    // Measured after the events, so a resize among them already counts for the coming frame.
    const Viewport view = GameView();
    display.width = view.size.x;
    display.height = view.size.y;
}

void Window::WaitForEvent() {
    // With a null event SDL leaves what arrived in the queue for PollEvents. The time limit keeps
    // a paused loop turning about four times a second.
    SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
}

void Window::Handle(const SDL_Event& event) {
    auto& input = System<Input>();
    switch (event.type) {
        case SDL_QUIT: return System<Device>().RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return System<Device>().SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return System<Device>().SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return input.Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_MOUSEMOTION: return input.Move(ToGameView({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.Push({.kind = event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                               .position = ToGameView({event.button.x, event.button.y})});
        case SDL_MOUSEWHEEL:
            return input.Push({.kind = Kind::Wheel,
                               .position = ToGameView({event.wheel.mouseX, event.wheel.mouseY}),
                               .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        default: return;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touchpads report fingers too, but theirs are not places on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.type == SDL_FINGERDOWN) fingers_.emplace_back(touch.fingerId);
    // A finger's number is its slot in the list. If finger 0 lifts while 1 is down, slot 0 is only
    // emptied, so 1 keeps its number; empty slots go once nothing follows them.
    const auto finger = std::ranges::find(fingers_, std::optional(touch.fingerId));
    // Moves and releases of a finger whose press was not seen here are ignored.
    if (finger == fingers_.end()) return;

    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                      : event.type == SDL_FINGERUP ? Kind::Release
                                                   : Kind::Move;
    System<Input>().Push({.kind = kind,
                          .position = ToGameView(Vec2(touch.x, touch.y) * DesktopSize()),
                          .finger = static_cast<int>(finger - fingers_.begin())});
    if (kind == Kind::Release) finger->reset();
    while (!fingers_.empty() && !fingers_.back()) fingers_.pop_back();
}

Viewport Window::GameView() const {
    return GameViewIn(PixelSize());
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

glm::ivec2 Window::PixelSize() const {
    // On a dense display this can exceed DesktopSize, which counts in the units of mouse events.
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::DesktopSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToGameView(Vec2 point) const {
    // Going through a fraction bridges the two units. In a window of 400 by 800 units and 800 by
    // 1600 pixels, the point (100, 200) becomes (200, 1200). Points on the bars fall outside the
    // view and may be negative.
    const Vec2 fraction = point / DesktopSize();
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()) - Vec2(GameView().origin);
}

}  // namespace engine
