/*
 * Steps an engine at a fixed 60 frames a second and checks tweens through the value of a small
 * owner object. Notes collect the callbacks in order, and a waiting task shows how each tween
 * ended. Together they pin down when a tween reads its start, what a kill or a dead owner reports,
 * and how sequences repeat.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

struct Dial : Owner {
    Task<> Await(Tween tween) { co_await tween; }

    float value = 0;
};

class Tweens : public testing::Test {
protected:
    void Run(double seconds) {
        // Whole frames only: 0.25 seconds is 15 steps.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) engine.Step(1.0 / 60);
    }
    Tween Turn(float to, float seconds) {
        return TweenMember(dial, &Dial::value, to, seconds).SetEase(Ease::Linear);
    }
    Callback<> Note(std::string word) {
        return {&engine, [this, word] { notes += word + " "; }};
    }

    Engine engine;
    Dial dial;
    std::string notes;
};

TEST(Easing, FollowsTheUsualCurves) {
    // InBack dips below 0 and OutElastic passes 1, so eased progress must not be clamped.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InBack, 0.5f, -0.0877f},      {Ease::OutCirc, 0.5f, 0.866f},
        {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::OutBounce, 0.5454f, 0.75f},
        {Ease::OutBounce, 0.9545f, 0.9844f}, {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::InOutSine, 0.75f, 0.8536f}};
    for (const auto& [ease, t, progress] : cases) EXPECT_NEAR(Eased(ease, t), progress, 1e-3) << t;
}

TEST_F(Tweens, StartFromTheValueAfterTheirDelayAndEndExactly) {
    const Task<> waiter = dial.Await(TweenMember(dial, &Dial::value, 0.3f, 0.5f)
                                         .SetDelay(0.5f)
                                         .OnComplete(Note("complete"))
                                         .OnKill(Note("kill")));
    Run(0.25);
    // Set during the delay, so the tween must start from here. A quarter second into its run, the
    // default ease has covered 0.75 of the way from 100.3 to 0.3, leaving 25.3.
    dial.value = 100.3f;
    Run(0.5);
    EXPECT_NEAR(dial.value, 25.3f, 1e-3);
    EXPECT_FALSE(waiter.IsDone());
    Run(0.25);
    EXPECT_EQ(dial.value, 0.3f);
    EXPECT_EQ(notes, "complete kill ");
    EXPECT_EQ(waiter.Status(), TaskStatus::Succeeded);
}

TEST_F(Tweens, SwingPauseAndRestart) {
    const Tween swing = Turn(1, 1).SetLoops(kForever, LoopKind::Yoyo);
    Run(1.25);
    swing.Pause();
    Run(1);
    // One sweep up and a quarter of the way back; the paused second adds nothing.
    EXPECT_NEAR(dial.value, 0.75f, 1e-4);
    swing.Restart();
    EXPECT_EQ(dial.value, 0);
    Run(0.25);
    EXPECT_NEAR(dial.value, 0.25f, 1e-4);
    EXPECT_THROW(Sequence(&dial).Append(swing), ArgumentError);

    KillTweens(&dial);
    // Two yoyo loops end where they began, so completing leaves the dial at 0.25.
    Turn(1, 1).SetLoops(2, LoopKind::Yoyo).Complete();
    Run(0.5);
    EXPECT_NEAR(dial.value, 0.25f, 1e-4);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTheGameIsFrozen) {
    engine.clock.scale = 0;
    int count = 0;
    Turn(1, 0.5f);
    TweenValue(&dial, 10, 20, 0.5f, [&](int value) { count = value; }).Unscaled();
    Run(0.5);
    EXPECT_EQ(dial.value, 0);
    EXPECT_EQ(count, 20);
}

TEST_F(Tweens, KilledFromTheirOwnStepTheyStayPutAndReportOnce) {
    Tween tween;
    tween = Animate(&dial, 1,
                    [&](float progress) {
                        dial.value = progress;
                        // The variable is emptied before the kill, while the tween is in the
                        // middle of its own step.
                        if (progress > 0.5f) std::exchange(tween, {}).Kill();
                    })
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
    const Task<> waiter = dial.Await(tween);
    Run(2);
    EXPECT_NEAR(dial.value, 0.5f, 0.05f);
    EXPECT_EQ(notes, "kill ");
    // A kill lets the waiter go on as if the tween had finished; compare the owner's death below,
    // which cancels it.
    EXPECT_EQ(waiter.Status(), TaskStatus::Succeeded);
}

TEST_F(Tweens, DieSilentlyWithTheirOwner) {
    auto doomed = std::make_unique<Dial>();
    const Tween tween = TweenMember(*doomed, &Dial::value, 1, 1).OnKill(Note("kill"));
    const Task<> waiter = dial.Await(tween);
    Animate(&dial, 0.5f, [&](float progress) {
        if (progress == 1) doomed.reset();
    });
    Run(2);
    // The owner died at half a second, so this late kill must not report either.
    tween.Kill();
    EXPECT_EQ(notes, "");
    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
}

TEST_F(Tweens, SequencesChainJoinAndLoop) {
    Dial other;
    Sequence(&dial)
        .AppendCallback(Note("first"))
        .Append(Turn(4, 1))
        .Join(TweenMember(other, &Dial::value, 1, 0.5f))
        .AppendInterval(1)
        .Append(Turn(2, 1))
        .AppendCallback(Note("last"))
        .SetLoops(2)
        .OnComplete(Note("complete"));
    Run(0.5);
    EXPECT_EQ(other.value, 1);
    Run(2);
    EXPECT_NEAR(dial.value, 3, 1e-3);
    // A round lasts 3 seconds, so this is a quarter second into the second one. The value 1 shows
    // that the first turn starts again from 0; from the 2 where the round ended it would be 2.5.
    Run(0.75);
    EXPECT_NEAR(dial.value, 1, 1e-3);
    Run(3);
    EXPECT_EQ(dial.value, 2);
    EXPECT_EQ(notes, "first last first last complete ");
}

}  // namespace
}  // namespace engine
