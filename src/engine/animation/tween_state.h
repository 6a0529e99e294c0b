#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

/// What a tween's handles share. For the sources of this folder only.
struct TweenState {
    struct Child {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Has not ended, and all its owners live.
    bool IsActive() const;
    /// Delay and loops included; infinite for an endless tween.
    double TotalSeconds() const;

    /// Shows the tween `seconds` after its start, in either direction from where it was.
    void Seek(double seconds);
    /// Seeks, and ends the tween if that is its end.
    void PlayTo(double seconds);
    void Kill();
    /// Lets go of everything without a word.
    void Drop();

    std::vector<Lifetime> owners;
    double duration = 0;
    std::function<TweenStep()> begin;

    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool isUnscaled = false;
    bool isInFixedSteps = false;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onKill;

    /// Of a sequence, by start.
    std::vector<Child> children;
    double lastAppendedAt = 0;
    /// A sequence plays it.
    bool isNested = false;

    double elapsed = 0;
    bool isPaused = false;
    std::optional<CompletionSource<>> ending;
    bool wasDropped = false;

private:
    static constexpr double kBeforeStart = -1;

    void TurnLoop(int toLoop);
    void Show(double secondsIntoLoop);
    void SeekChildren(double seconds);
    bool IsBackwards(int loop) const { return loopKind == LoopKind::Yoyo && loop % 2 == 1; }

    std::shared_ptr<TweenStep> step_;
    double position_ = kBeforeStart;
    double childrenPosition_ = kBeforeStart;
    int loop_ = 0;
    bool hasEnded_ = false;
};

}  // namespace engine
