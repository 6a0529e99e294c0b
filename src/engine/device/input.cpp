/*
 * Collects events in a queue and, in each frame's input phase, plays them onto the list of
 * touches. Events that fit the state of their finger become the frame's events; the others are
 * dropped.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"

namespace engine {

using Kind = InputEvent::Kind;

Input::Input() {
    OnPhase(Phase::Input, {this, &Input::BeginFrame});
}

void Input::Push(InputEvent event) {
    queued_.push_back(std::move(event));
}

void Input::BeginFrame() {
    // A lifted touch stays visible for the frame in which it ended and goes at the start of the
    // next.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    events_.clear();
    for (InputEvent& event : queued_) {
        if (Apply(event)) events_.push_back(std::move(event));
    }
    queued_.clear();
}

bool Input::Apply(const InputEvent& event) {
    if (event.kind != Kind::Press && event.kind != Kind::Move && event.kind != Kind::Release) return true;
    if (event.finger == 0) pointerPosition_ = event.position;

    // Ended touches are skipped, so a finger that lifts and presses again within a frame gets a
    // second touch.
    const auto held = std::ranges::find_if(touches_, [&](const Touch& touch) {
        return touch.finger == event.finger && touch.phase != TouchPhase::Ended;
    });
    if (held == touches_.end()) {
        if (event.kind == Kind::Press)
            touches_.push_back({.finger = event.finger, .position = event.position});
        // A move without a touch is a hovering pointer and is kept; a release without a press is
        // dropped.
        return event.kind != Kind::Release;
    }

    // Several moves in one frame add up: from 10 to 13 and then to 18 gives a delta of 8.
    held->delta += event.position - std::exchange(held->position, event.position);
    if (event.kind == Kind::Release) held->phase = TouchPhase::Ended;
    // A touch that began in this frame stays Began even if it moves.
    if (held->phase == TouchPhase::Stationary) held->phase = TouchPhase::Moved;
    // A press of a finger already down moves its touch but is no event, which keeps presses and
    // releases alternating.
    return event.kind != Kind::Press;
}

bool Input::IsPointerHeld() const {
    return std::ranges::any_of(
        touches_, [](const Touch& touch) { return touch.finger == 0 && touch.phase != TouchPhase::Ended; });
}

bool Input::Happened(Kind kind) const {
    return std::ranges::any_of(
        events_, [kind](const InputEvent& event) { return event.kind == kind && event.finger == 0; });
}

}  // namespace engine
