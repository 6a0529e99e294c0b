/*
 * Checks motion by running engine time and comparing poses with values worked out by hand.
 * Transform tweens, animators and timelines run on the engine fixture, while curves and swept
 * cross-sections are plain geometry and need no engine. The timeline tests share a fixture that
 * builds a small scene and counts how often the player reports that it stopped.
 */
#include <numbers>
#include <set>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/animation/cross_section.h"
#include "engine/animation/timeline_player.h"
#include "engine/animation/transform_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/render/primitives.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using MotionTest = test::EngineTest;

// The tolerance is a distance, so it bounds the error of all three axes together.
MATCHER_P(IsAt, place, "") {
    return glm::distance(arg, place) < 0.02f;
}

TEST_F(MotionTest, TransformTweensTakeTheirStatedWays) {
    Transform& thing = CreateObject("Thing").GetTransform();
    thing.SetLocalEulerAngles({0, 350, 0});
    // From 350 to 30 the short way is 40 degrees through 0, so half time stands at 10. The long
    // way would give 190.
    RotateLocal(thing, {0, 30, 0}, 1).SetEase(Ease::Linear);
    // The path from the origin is 10 long, and half time must be at 5: progress goes by distance,
    // not by an equal time for each point.
    MoveAlong(thing, {{1, 0, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    // Without vibrato or elasticity the punch is a single swell, at its full extra 0.5 at half
    // time and back to exactly 1 at the end.
    PunchScale(thing, Vec3(0.5f), 1, {.vibrato = 0, .elasticity = 0});
    RunFor(0.5);
    EXPECT_NEAR(thing.LocalEulerAngles().y, 10, 0.01f);
    EXPECT_THAT(thing.Position(), IsAt(Vec3(5, 0, 0)));
    EXPECT_THAT(thing.LocalScale(), IsAt(Vec3(1.5f)));
    RunFor(0.5);
    EXPECT_EQ(thing.LocalScale(), Vec3(1));

    thing.SetLocalEulerAngles({});
    // A full turn in 4 seconds has done -90 degrees after one, which brings up round to the right.
    // Meanwhile the move covers 3 of its 6 units.
    RotateBy(thing, {0, 0, -360}, 4).SetEase(Ease::Linear);
    MoveAtSpeed(thing, {10, 6, 0}, 3).SetEase(Ease::Linear);
    RunFor(1);
    EXPECT_THAT(thing.Up(), IsAt(kRight));
    EXPECT_THAT(thing.Position(), IsAt(Vec3(10, 3, 0)));
    // Both tweens still have time to run, so the last second steps the engine with their target
    // gone.
    Destroy(thing.Object());
    RunFor(1);
}

TEST(Curves, PassThroughUnevenPointsWithoutDoublingBack) {
    // One gap is tiny and one is zero. As the points run straight from 0 to 16, a length above 16
    // would betray an overshoot.
    const Curve curve({{{0, 0, 0}}, {{8, 0, 0}}, {{8.2f, 0, 0}}, {{8.2f, 0, 0}}, {{16, 0, 0}}});
    EXPECT_NEAR(curve.Length(), 16, 1e-3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(curve.PositionAt(curve.PercentOfPoint(i)), curve.Points()[i].position);
        // Points 2 and 3 share a position but must still be told apart by their percents.
        EXPECT_EQ(curve.PointAtOrAfter(static_cast<float>(curve.PercentOfPoint(i))), i);
    }
    // Percents follow the points, not the distance: 0.26 is already past point 1, though that
    // point lies halfway along.
    EXPECT_EQ(curve.PointAtOrAfter(0.26), 2);
    EXPECT_THAT(curve.SampleAt(0.6).rotation * kForward, IsAt(kRight));
    EXPECT_EQ(Curve().PositionAt(0.5), Vec3());
    EXPECT_EQ(Curve({SplinePoint{kUp}}).SampleAt(1).position, kUp);
}

TEST(CrossSections, KeepTheirThicknessAndFaceOutwardsAroundALoop) {
    constexpr float kRadius = 5;
    std::vector<SplinePoint> loop;
    // Steps of 15 degrees from the bottom of the circle; the 25th point closes it. The up vectors
    // point to the centre.
    for (int i = 0; i <= 24; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 12;
        const Vec3 outwards(std::sin(angle), -std::cos(angle), 0);
        loop.push_back({outwards * kRadius, -outwards});
    }
    // The sweep runs from 45 to 270 degrees. It passes the far right and the top, where half the
    // box's height makes 5.3, but its lowest part is at 45 degrees, hence the square root of a
    // half.
    const MeshData tube = CrossSection(MakeBox({1, 0.6f, 2}, 0.1f)).Sweep(Curve(loop), 0.125, 0.75);

    EXPECT_THAT(tube.CalculateBounds().max, IsAt(Vec3(5.3f, 5.3f, 0.5f)));
    EXPECT_NEAR(tube.CalculateBounds().min.y, -5.3f * std::sqrt(0.5f), 0.05f);
    for (size_t i = 0; i < tube.indices.size(); i += 3) {
        const Vertex& a = tube.vertices[tube.indices[i]];
        const Vec3 b = tube.vertices[tube.indices[i + 1]].position;
        const Vec3 c = tube.vertices[tube.indices[i + 2]].position;
        // The winding of each triangle must agree with its vertex normal; the small allowance lets
        // triangles without area pass.
        ASSERT_GT(glm::dot(glm::cross(b - a.position, c - a.position), a.normal), -1e-6f) << i;
        ASSERT_NEAR(glm::length(Vec2(a.position)), kRadius, 0.32f);
    }
}

TEST(CrossSections, RingUpWhereTheCurveTurnsAndKeepTheirPlacesAsTheStartMoves) {
    // Six units straight along Z, then a quarter turn of radius 2 towards X.
    std::vector<SplinePoint> path{{{0, 0, 0}}, {{0, 0, 2}}, {{0, 0, 4}}};
    for (int step = 0; step <= 6; ++step) {
        const float angle = std::numbers::pi_v<float> * (1 - static_cast<float>(step) / 12);
        path.push_back({{2 + 2 * std::cos(angle), 0, 6 + 2 * std::sin(angle)}});
    }
    const Curve curve(path);
    const CrossSection section(MakeBox({1, 0.6f, 2}));
    const MeshData whole = section.Sweep(curve, 0, 1);
    const MeshData later = section.Sweep(curve, 0.3, 1);

    std::set<int> straightRings;
    for (const Vertex& vertex : whole.vertices) {
        // Stays clear of the end cap and of the turn, so only rings along the straight are
        // counted.
        if (vertex.position.z > 0.5f && vertex.position.z < 5.5f && std::abs(vertex.position.x) < 0.6f)
            straightRings.insert(static_cast<int>(std::round(vertex.position.z * 1000)));
    }
    EXPECT_LT(straightRings.size(), 10U);

    const auto onTheTurn = [](const MeshData& tube) {
        std::set<std::tuple<int, int, int>> places;
        for (const Vertex& vertex : tube.vertices) {
            const glm::ivec3 at = glm::round(vertex.position * 1000.f);
            // The box reaches 0.5 to either side, so nothing on the straight gets past 0.7.
            if (vertex.position.x > 0.7f) places.insert({at.x, at.y, at.z});
        }
        return places;
    };
    // Without this, two empty sets would pass as equal below.
    EXPECT_GT(onTheTurn(whole).size(), 40U);
    EXPECT_EQ(onTheTurn(later), onTheTurn(whole));
}

TEST_F(MotionTest, AnAnimatorTurnsAWheelOnlyWhileItsFlagIsSet) {
    SceneObject& car = Spawn(R"({"children": [{"name": "Wheel"}],
        "Animator": {"motions": [{"target": "Wheel", "when": "IsMoving", "spin": [0, 0, 90]}]}})");
    // The difference is not wrapped, so the wheel must not pass 360 while measured. Here it stays
    // below 180.
    const auto turnIn = [&](double seconds) {
        const Transform& wheel = *car.GetTransform().Find("Wheel");
        const float before = wheel.LocalEulerAngles().z;
        RunFor(seconds);
        return wheel.LocalEulerAngles().z - before;
    };
    EXPECT_EQ(turnIn(1), 0);
    car.RequireComponent<Animator>().SetBool("IsMoving", true);
    // Leaves time for a gradual start; only the second after it is measured.
    RunFor(0.5);
    EXPECT_NEAR(turnIn(1), 90, 0.1f);
    car.RequireComponent<Animator>().SetBool("IsMoving", false);
    RunFor(0.5);
    EXPECT_EQ(turnIn(1), 0);
}

class TimelineTest : public test::EngineTest {
protected:
    TimelineTest() {
        AddAsset("Intro.json", R"({"tracks": [
            {"$type": "KeyframeTrack", "target": "..", "property": "AudioSource.volume", "keys": [[0, [0]], [1, [0.8]]]},
            {"$type": "KeyframeTrack", "target": "Panel", "property": "scale", "keys": [[0, [0]], [1, [2], "OutQuad"]]}]})");
        view = Spawn(R"({"AudioSource": {}, "children": [{"name": "Panel"},
            {"TimelinePlayer": {"timeline": "Intro", "updateMode": "UnscaledGameTime"}}]})");
        player = view->GetComponentInChildren<TimelinePlayer>();
        // The callback is bound to the parent's transform, which matters when the parent is
        // destroyed during play.
        player->stopped.Add({view->GetComponent<Transform>(), [this] { ++stops; }});
    }

    Handle<SceneObject> view;
    Handle<TimelinePlayer> player;
    int stops = 0;
};

TEST_F(TimelineTest, KeyframesPlayWhileTheGameIsFrozenAndEndByThemselves) {
    const Transform& panel = *view->GetTransform().Find("Panel");
    // The player is set to unscaled time, so it must advance even at scale 0.
    Time().scale = 0;
    for (int play = 1; play <= 2; ++play) {
        player->Play();
        EXPECT_EQ(panel.LocalScale(), Vec3(0));
        RunFor(0.5);
        // OutQuad is at 0.75 by half time, which makes 1.5 of 2; the volume has no ease and stands
        // at half of 0.8.
        EXPECT_THAT(panel.LocalScale(), IsAt(Vec3(1.5f)));
        EXPECT_NEAR(view->RequireComponent<AudioSource>().volume, 0.4f, 1e-3);
        RunFor(0.6);
        EXPECT_EQ(panel.LocalScale(), Vec3(2));
        EXPECT_EQ(stops, play);
    }
}

TEST_F(TimelineTest, DestroyedWhilePlayingItStillTellsItsDyingParent) {
    player->Play();
    Destroy(view);
    // The parent and the player die together, yet the stop must be heard exactly once.
    RunFrames();
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, ATrackThatFailsDoesNotHoldTheTimelineUp) {
    // The volume track loses its target; the timeline must log that and still stop after its one
    // second.
    Destroy(view->RequireComponent<AudioSource>());
    RunFrames();
    player->Play();
    RunFor(1.1);
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("AudioSource.volume")));
}

}  // namespace
}  // namespace engine
