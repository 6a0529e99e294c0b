#include "engine/animation/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Thirty frames of a sixtieth must add up to half a second.
constexpr double kRounding = 1e-5;

}  // namespace

bool TweenState::IsActive() const {
    return !hasEnded_ && std::ranges::all_of(owners, &Lifetime::IsAlive);
}

double TweenState::TotalSeconds() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::Seek(double seconds) {
    const bool isAtEnd = seconds + kRounding >= TotalSeconds();
    double position = seconds < delay ? kBeforeStart : seconds - delay;
    if (isAtEnd) position = duration * loops;
    if (!IsActive() || std::exchange(position_, position) == position) return;

    if (begin) step_ = std::make_shared<TweenStep>(std::exchange(begin, nullptr)());
    if (isAtEnd) {
        TurnLoop(loops - 1);
        Show(IsBackwards(loop_) ? 0 : duration);
    } else if (position == kBeforeStart) {
        loop_ = 0;
        Show(kBeforeStart);
    } else {
        TurnLoop(duration > 0 ? static_cast<int>(position / duration) : 0);
        const double intoLoop = position - loop_ * duration;
        Show(IsBackwards(loop_) ? duration - intoLoop : intoLoop);
    }

    if (IsActive()) onUpdate();
    if (isAtEnd && isNested && IsActive()) onComplete();
}

void TweenState::PlayTo(double seconds) {
    elapsed = seconds;
    Seek(seconds);
    if (elapsed + kRounding < TotalSeconds() || !IsActive()) return;
    // Queued ahead of the kill callback, so that a completion callback already sees the tween as ended.
    onKill = {owners.front(), [completed = onComplete, killed = onKill] {
                  completed();
                  killed();
              }};
    Kill();
}

void TweenState::Kill() {
    if (!IsActive()) return;
    hasEnded_ = true;
    for (const Child& child : std::exchange(children, {})) child.tween->Kill();
    const Callback<> killed = onKill;
    auto awaited = std::exchange(ending, std::nullopt);
    Drop();
    killed();
    if (awaited) awaited->Complete();
}

void TweenState::Drop() {
    if (!std::exchange(hasEnded_, true)) wasDropped = true;
    // Callbacks often hold a handle to their own tween.
    begin = nullptr;
    step_ = nullptr;
    onUpdate = onComplete = onKill = nullptr;
    for (const Child& child : std::exchange(children, {})) child.tween->Drop();
    std::exchange(ending, std::nullopt).reset();
}

void TweenState::TurnLoop(int toLoop) {
    if (toLoop > loop_) {
        // A sequence finishes the loop it is leaving, so that none of its last callbacks is skipped.
        SeekChildren(IsBackwards(loop_) ? 0 : duration);
        if (loopKind == LoopKind::Restart) SeekChildren(kBeforeStart);
    }
    loop_ = toLoop;
}

void TweenState::Show(double secondsIntoLoop) {
    const bool hasStarted = secondsIntoLoop >= 0;
    const float progress =
        Eased(ease, duration > 0 ? static_cast<float>(secondsIntoLoop / duration) : hasStarted);
    // The copy survives a step that kills its own tween.
    if (const auto step = step_) (*step)(progress);
    SeekChildren(hasStarted ? progress * duration : kBeforeStart);
}

void TweenState::SeekChildren(double seconds) {
    // Rewinding undoes the latest first, so that of two tweens of one value the earlier has the last word.
    const bool isRewinding = seconds < std::exchange(childrenPosition_, seconds);
    for (size_t i = 0; i < children.size() && IsActive(); ++i) {
        const Child child = children[isRewinding ? children.size() - 1 - i : i];
        child.tween->Seek(seconds - child.start);
    }
}

}  // namespace engine
