/*
 * Runs tweens from one list and implements the handles and sequences that control them. Tweens in
 * fixed steps advance in the FixedUpdate phase and are shown blended in the Interpolation phase;
 * the others advance in the Tweens phase, which also clears away those that have ended. A sequence
 * is itself a tween, and its children stay in the list but are marked as nested, so that the
 * runner leaves their timing to the sequence. Handles share the tween's state, and their setters
 * do nothing once it is inactive.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_state.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

class TweenRunner final : public Owner {
public:
    TweenRunner() {
        OnPhase(Phase::FixedUpdate, {this, &TweenRunner::Step});
        OnPhase(Phase::Interpolation, {this, &TweenRunner::Blend});
        OnPhase(Phase::Tweens, {this, &TweenRunner::Advance});
    }
    ~TweenRunner() {
        // The list is emptied first, so whatever Drop sets off does not change the list being
        // walked.
        for (const auto& tween : std::exchange(tweens_, {})) tween->Drop();
    }

    std::shared_ptr<TweenState> Start(Lifetime owner, float seconds) {
        const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
        tween->owners = {std::move(owner)};
        tween->duration = std::max(seconds, 0.0f);
        return tween;
    }

    void Kill(const Lifetime& owner) {
        ForEach([&](TweenState& tween) {
            // Compares only the owner given at the start, not those added by OwnedBy. Nested
            // tweens are visited too.
            if (tween.owners.front() == owner) tween.Kill();
        });
    }

private:
    /// Callbacks may start more tweens; those are not visited.
    void ForEach(const auto& visit) {
        // Goes by index because a new tween may make the vector reallocate. The states themselves
        // live on the heap, so the reference passed to `visit` stays good.
        for (size_t i = 0, count = tweens_.size(); i < count; ++i) visit(*tweens_[i]);
    }

    /// A tween that throws is logged and killed.
    void ForEachPlaying(const auto& play) {
        ForEach([&](TweenState& tween) {
            if (!tween.IsActive() || tween.isNested || tween.isPaused) return;
            try {
                play(tween);
            } catch (...) {
                LogException(std::current_exception());
                // Killing can run a callback that throws in turn; that is logged as well, and the
                // remaining tweens still play.
                LogFailureOf([&] { tween.Kill(); });
            }
        });
    }

    void Step() {
        ForEachPlaying([](TweenState& tween) {
            if (tween.isInFixedSteps) tween.PlayTo(tween.elapsed + Clock::kFixedStep);
        });
    }

    void Blend() {
        // With a blend of 0.25 the tween is shown 0.75 of a fixed step behind its elapsed time,
        // which smooths the motion between steps.
        const double behind = Clock::kFixedStep * (1 - Time().FixedBlend());
        ForEachPlaying([behind](TweenState& tween) {
            if (tween.isInFixedSteps) tween.Seek(tween.elapsed - behind);
        });
    }

    void Advance() {
        ForEachPlaying([](TweenState& tween) {
            if (tween.isInFixedSteps) return;
            tween.PlayTo(tween.elapsed + (tween.isUnscaled ? Time().UnscaledDelta() : Time().Delta()));
        });
        // Dropping and erasing are separate passes, since erasing shifts the elements and would
        // upset the walk by index.
        ForEach([](TweenState& tween) {
            if (!tween.IsActive()) tween.Drop();
        });
        std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace

template <class Change>
Tween Tween::IfActive(Change change) const {
    // A callback may overwrite or destroy this handle.
    Tween self = *this;
    if (IsActive()) change(*self.state_);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return IfActive([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return IfActive([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return IfActive([&](TweenState& tween) {
        // Counts below 1, other than kForever, become 1, so a tween plays at least once.
        tween.loops = count == kForever ? count : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::Unscaled() const {
    return IfActive([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween Tween::InFixedSteps() const {
    return IfActive([](TweenState& tween) { tween.isInFixedSteps = true; });
}

Tween Tween::OwnedBy(Lifetime owner) const {
    return IfActive([&](TweenState& tween) { tween.owners.push_back(std::move(owner)); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    // Holds one callback: setting another replaces it. The same goes for OnComplete and OnKill.
    return IfActive([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return IfActive([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback<> callback) const {
    return IfActive([&](TweenState& tween) { tween.onKill = std::move(callback); });
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_->isPaused;
}

void Tween::Pause() const {
    IfActive([](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Play() const {
    IfActive([](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Restart() const {
    IfActive([](TweenState& tween) {
        tween.isPaused = false;
        // Goes back to before the start; `elapsed` is then set to 0 so that the next advance
        // counts from the start, not from -1.
        tween.PlayTo(-1);
        tween.elapsed = 0;
    });
}

void Tween::Kill() const {
    IfActive([](TweenState& tween) {
        // Where it is, not the blend that the last frame showed.
        if (tween.isInFixedSteps) tween.Seek(tween.elapsed);
        tween.Kill();
    });
}

void Tween::Complete() const {
    IfActive([](TweenState& tween) {
        // An endless tween has no final moment to jump to, so it is ended where it is.
        tween.loops == kForever ? tween.Kill() : tween.PlayTo(tween.TotalSeconds());
    });
}

Task<> Tween::ToTask() const {
    if (!state_) return {};
    // The runner may not yet have cleared this tween away, so it is dropped here before
    // `wasDropped` is consulted.
    if (!IsActive()) state_->Drop();
    if (state_->wasDropped) return CompletionSource<>().GetTask();
    if (!IsActive()) return {};
    // Made on the first request only; later callers get a task from the same source.
    if (!state_->ending) state_->ending.emplace();
    return state_->ending->GetTask();
}

// Starts with no length and grows as tweens are inserted. The linear ease keeps the children's own
// timing undistorted.
Sequence::Sequence(Lifetime owner) : Tween(System<TweenRunner>().Start(std::move(owner), 0)) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // Remembers the present end for later Joins. Append 1 second, then Join 3 seconds: both start
    // at 0, and the next Append starts at 3.
    state_->lastAppendedAt = state_->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(static_cast<float>(state_->lastAppendedAt), tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;
    // Without an end it would give the sequence no length to grow to.
    if (tween.state_->loops == kForever) throw ArgumentError("A sequence cannot hold an endless tween");

    auto& children = state_->children;
    // Children stay sorted by start, and one with an equal start goes after those already there,
    // so they keep the order in which they were added.
    const auto place = std::ranges::upper_bound(children, atSeconds, {}, &TweenState::Child::start);
    children.insert(place, {atSeconds, tween.state_});
    tween.state_->isNested = true;
    // The child's length is read once, here, so its loops and delay must be set before it is
    // inserted. One of 1 second put at 1.5 lengthens a sequence of 2 seconds to 2.5; a shorter one
    // leaves it alone.
    state_->duration = std::max(state_->duration, atSeconds + tween.state_->TotalSeconds());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A tween without a step, which only takes up time. It has the sequence's first owner, so
    // KillTweens for that owner reaches it too.
    return Append(Tween(System<TweenRunner>().Start(state_->owners.front(), seconds)));
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // A tween of no length at the sequence's end, whose completion runs the callback.
    return Append(
        Tween(System<TweenRunner>().Start(state_->owners.front(), 0)).OnComplete(std::move(callback)));
}

Tween Animate(Lifetime owner, float seconds, TweenStep step) {
    return AnimateFromCurrent(std::move(owner), seconds, [step = std::move(step)] { return step; });
}

Tween AnimateFromCurrent(Lifetime owner, float seconds, std::function<TweenStep()> begin) {
    auto tween = System<TweenRunner>().Start(std::move(owner), seconds);
    // Only stored here: the start value must be read when the tween's turn comes, which in a
    // sequence may be much later.
    tween->begin = std::move(begin);
    return Tween(std::move(tween));
}

void KillTweens(const Lifetime& owner) {
    System<TweenRunner>().Kill(owner);
}

}  // namespace engine
