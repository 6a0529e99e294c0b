#include "playtest/finger.h"

#include "engine/core/errors.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "playtest/facts.h"
#include "playtest/playtest.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using engine::Error;
using engine::System;
using engine::Vec2;

constexpr double kPatience = 10;
constexpr double kAdNotice = 1;
constexpr double kAdLength = 3.2;
/// Heights of the view a second.
constexpr double kHandSpeed = 0.6;

/// Waits for `look` to find something, and to find it in the same place a frame later: a popup that is still
/// sliding in would slip from under the finger. What never comes to rest is taken as it is.
template <class Look>
auto AwaitSettled(Playtest& playtest, const Look& look, std::string_view what) {
    constexpr double kSettling = 1;
    decltype(look()) seen;
    const auto isThere = [&] { return (seen = look()).has_value(); };
    const auto isAtRest = [&] {
        const auto before = seen;
        return isThere() && seen == before;
    };
    if (playtest.WaitUntil(isThere, kPatience)) {
        seen.reset();
        playtest.WaitUntil(isAtRest, kSettling);
        playtest.WaitUntil(isThere, seen ? 0 : kPatience);
    }
    if (!seen) throw Error("{} did not become usable within {} s", what, kPatience);
    return *seen;
}

}  // namespace

Vec2 PixelAt(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * System<engine::Display>().Size();
}

Finger::Finger(Playtest& playtest, std::uint64_t seed, float jitter)
    : random(~seed), playtest_(playtest), jitter_(jitter) {}

void Finger::Press(Vec2 pixel) {
    position_ = pixel;
    System<engine::Input>().Press(pixel);
    playtest_.RunFrame();
}

void Finger::Move(Vec2 pixel) {
    position_ = pixel;
    System<engine::Input>().Move(pixel);
    playtest_.RunFrame();
}

void Finger::Release() {
    System<engine::Input>().Release(position_);
    playtest_.RunFrame();
}

void Finger::Back() {
    System<engine::Input>().Push({.kind = engine::InputEvent::Kind::Back});
    playtest_.RunFrame();
}

void Finger::TapAt(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Finger::DragThrough(const std::vector<Vec2>& pixels) {
    // A touch screen reports at its own rate, so the game gets the same points at any frame rate.
    constexpr double kReportSeconds = 1.0 / 60;
    const auto stride = static_cast<float>(kHandSpeed * kReportSeconds * System<engine::Display>().height);

    Press(pixels.front());
    double ahead = 0;
    for (const Vec2& goal : pixels) {
        while (position_ != goal) {
            position_ = engine::MoveTowards({position_, 0}, {goal, 0}, stride);
            System<engine::Input>().Move(position_);
            for (ahead += kReportSeconds; ahead >= playtest_.FrameSeconds();
                 ahead -= playtest_.FrameSeconds()) {
                playtest_.RunFrame();
            }
        }
    }
    if (ahead > 0) playtest_.RunFrame();
    Release();
}

void Finger::Tap(std::string_view name) {
    TapAt(AwaitSettled(playtest_, [name] { return FindTarget(name); }, name));
}

void Finger::Stroke(const std::vector<Vec2>& points) {
    const engine::Rect panel = AwaitSettled(playtest_, DrawPanel, "The draw panel");
    std::vector<Vec2> pixels;
    for (const Vec2& point : points) {
        const Vec2 stray{random.Range(-jitter_, jitter_), random.Range(-jitter_, jitter_)};
        const Vec2 pixel = panel.min + (point + stray) * panel.Size();
        // A point meant for the panel stays on it, whatever the jitter and the rounding.
        const bool isInside = engine::Rect{Vec2(0), Vec2(1)}.Contains(point);
        pixels.push_back(isInside ? glm::clamp(pixel, panel.min + 0.5f, panel.max - 0.5f) : pixel);
    }
    DragThrough(pixels);
}

void Finger::Path(const std::vector<Vec2>& points) {
    AwaitSettled(playtest_, [&] { return FindMapPoint(points.front()); }, "The car park");
    std::vector<Vec2> pixels;
    for (const Vec2& point : points) pixels.push_back(PixelOnMap(point));
    DragThrough(pixels);
}

void Finger::CloseAd() {
    if (!playtest_.WaitUntil([this] { return !FactIs(playtest_, "ad", "none"); }, kAdNotice)) return;
    playtest_.Wait(kAdLength);
    Tap("btnCloseAd");
    playtest_.WaitUntil([this] { return FactIs(playtest_, "ad", "none"); }, kAdNotice);
}

}  // namespace playtest
