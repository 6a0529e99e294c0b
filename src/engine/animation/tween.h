#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace engine {

struct TweenState;

/// `Yoyo` plays every second loop backwards.
enum class LoopKind { Restart, Yoyo };

inline constexpr int kForever = -1;

/// A handle to a change that is spread over time. It plays by itself from the frame's next tween phase and
/// ends on its exact end value. Copies share the tween, and dropping them all does not stop it; on an empty
/// or ended tween every operation does nothing.
///
///     co_await Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopKind::Yoyo);
///
/// Whoever awaits it goes on when it completes or is killed. When its owner dies it just stops: no callback
/// runs, and its awaiters are cancelled.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// OutQuad unless set; a sequence is Linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or kForever.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Goes on while game time is slowed or stopped.
    Tween Unscaled() const;
    /// For what physics can touch: it advances with the fixed steps, alike at any frame rate, and frames show
    /// a blend of the last two.
    Tween InFixedSteps() const;
    /// Adds an owner: the tween stops when any of them dies.
    Tween OwnedBy(Lifetime owner) const;

    // Each of these replaces the callback set before.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// Runs once when the tween ends: at Kill, or after the completion callback.
    Tween OnKill(Callback<> callback) const;

    /// Has not ended, though it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;
    /// Goes back to its start value and plays.
    void Restart() const;
    /// Ends where it is.
    void Kill() const;
    /// Jumps to its end. An endless tween has none, and is killed.
    void Complete() const;

    Task<> ToTask() const;

private:
    friend class Sequence;

    template <class Change>
    Tween IfActive(Change change) const;

    std::shared_ptr<TweenState> state_;
};

/// Tweens played as one, on the sequence's clock. Give a tween its settings before adding it.
///
///     Sequence(this).Append(Move(toast, shown, 1)).AppendInterval(3).Append(Move(toast, hidden,
///     1)).Unscaled();
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime owner);

    /// After everything added so far. An endless tween is an ArgumentError.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
};

/// Shows a tween at an eased progress: 0 at its start, 1 at its end, and beyond them where the ease
/// overshoots.
using TweenStep = std::function<void(float progress)>;

Tween Animate(Lifetime owner, float seconds, TweenStep step);
/// `begin` makes the step when the tween's turn comes, so that it can start from the values of that moment.
Tween AnimateFromCurrent(Lifetime owner, float seconds, std::function<TweenStep()> begin);

/// Kills every tween that was started with this owner. A transform owns the tweens that move it.
void KillTweens(const Lifetime& owner);

/// For numbers, vectors and colours. Unclamped, and exactly `to` at progress 1.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from, to, progress);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(std::lerp(from, to, progress)));
    } else {
        return from + (to - from) * progress;
    }
}

/// Hands `set` the values from `from` to `to`.
template <class T, std::invocable<T> Setter>
Tween TweenValue(Lifetime owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return Animate(std::move(owner), seconds,
                   [from, to, set](float progress) { set(Interpolate(from, to, progress)); });
}

/// Takes a data member from its current value to `to`: `TweenMember(*group, &CanvasGroup::alpha, 0, 0.5f)`.
template <std::derived_from<Owner> Object, class Class, class T>
Tween TweenMember(Object& object, T Class::* member, std::type_identity_t<T> to, float seconds) {
    return AnimateFromCurrent(&object, seconds, [&value = object.*member, to] {
        return [&value, from = value, to](float progress) { value = Interpolate(from, to, progress); };
    });
}

}  // namespace engine
