/*
 * Plays out small scenes built from JSON and checks how bodies move, which contacts they report
 * and what rays hit. Spawn makes the objects, and RunFrames, RunFor, RunUntil or Await moves time
 * on. A Witness added to an object notes the callbacks that reach it. The car, a body with two box
 * colliders on child objects, and the road, made of separate pieces, serve several tests, as the
 * seams between pieces are where a sliding box tends to catch. The physics takes 50 steps a second
 * whatever the frame rate, and many of the expected numbers rest on that.
 */
#include <algorithm>

#include "engine/animation/spline.h"
#include "engine/animation/transform_tweens.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Half the 0.9 height of the car's boxes, so the height of its centre when it rests on ground at
// 0.
constexpr float kRideHeight = 0.45f;

/// Built like the game's cars: facing right, with its weight on the tail.
constexpr std::string_view kCar = R"({
    "position": [0, 1, 0], "rotation": [0, 90, 0],
    "RigidBody": {"constraints": {"position": "Z", "rotation": "XY"}, "centerOfMass": [0, 0, 0]},
    "Spline": {"points": [[[0, 0, 0]], [[0, 0, 2]]]},
    "children": [
        {"name": "Tail", "SplinePositioner": {}, "BoxCollider": {"size": [1, 0.9, 1], "material": "NoneFriction"}},
        {"name": "Head", "SplinePositioner": {"percent": 1}, "BoxCollider": {"size": [1, 0.9, 1], "material": "NoneFriction"}}
    ]})";

/// Separate pieces, flush with each other: flat, flat, a hill, flat, and last a box.
constexpr std::string_view kRoad = R"({"children": [
    {"MeshCollider": {"depth": 6, "outline": [[-5, 0], [10, 0], [10, -5], [-5, -5]]}},
    {"MeshCollider": {"depth": 6, "outline": [[10, -5], [20, -5], [20, 0], [14, 0], [10, 0]]}},
    {"MeshCollider": {"depth": 6, "outline": [[20, 0], [30, 4], [38, 4], [48, 0], [48, -5], [20, -5]]}},
    {"MeshCollider": {"depth": 6, "outline": [[48, 0], [60, 0], [60, -5], [48, -5]]}},
    {"position": [110, -1, 0], "BoxCollider": {"size": [100, 2, 6]}}]})";

// Notes each begin and end with the name of the other object, in the order they arrive. Stays are
// counted instead of noted, and contacts holds those of the latest one only.
class Witness final : public Component, public IContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override { Note("hit", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("left", *collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("in", other); }
    void OnTriggerExit(Collider& other) override { Note("out", other); }
    void OnCollisionStay(const Collision& collision) override {
        ++stays;
        contacts = collision.contacts;
    }

    std::vector<std::string> notes;
    std::vector<ContactPoint> contacts;
    int stays = 0;

private:
    void Note(const std::string& what, Collider& other) { notes.push_back(what + " " + other.Object().name); }
};

class PhysicsTest : public test::EngineTest {
protected:
    static SceneObject& SpawnNamed(const std::string& name, std::string_view json) {
        SceneObject& object = Spawn(json);
        object.name = name;
        return object;
    }

    /// Writes the velocity in every frame, as the game does.
    void Drive(RigidBody& body, float speed) {
        // The body owns this handler, so it ends with the body and the captured reference does not
        // outlive it.
        OnPhase(Phase::Update, {&body, [&body, speed] { body.velocity = {speed, -5, 0}; }});
    }
};

TEST_F(PhysicsTest, ACompoundBodyDrivesOverSlopesAndSeamsWithoutASnagAtAnyFrameRate) {
    Spawn(kRoad);
    std::vector<std::vector<Vec3>> tracks;
    // Two rates above the 50 steps a second and one below.
    for (const double rate : {60.0, 144.0, 30.0}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        SceneObject& car = Spawn(kCar);
        auto& body = car.RequireComponent<RigidBody>();
        // Drive first acts in the next Update, so the starting speed is set here.
        body.velocity = {10, -5, 0};
        Drive(body, 10);
        auto& track = tracks.emplace_back();
        // Runs once a step, not once a frame, so 400 entries are 8 seconds at every frame rate.
        OnPhase(Phase::Physics, {&body, [&] {
                                     const Vec3 at = car.GetTransform().Position();
                                     track.push_back(at);
                                     // The limits leave room for landing after the drop from
                                     // height 1 and for the length of the car. Its front is 2.5
                                     // ahead of its position, so at 17 it is at 19.5, just before
                                     // the hill at 20.
                                     const bool isOnTheFlat = (at.x > 3 && at.x < 17) || at.x > 52;
                                     EXPECT_GT(body.velocity.x, isOnTheFlat ? 9.95f : 5.0f) << at.x;
                                     // The hill rises 4 in 10, which tilts the car to about 0.93.
                                     // A value below 0.85 means it is tipping over.
                                     EXPECT_GT(car.GetTransform().Forward().x, 0.85f) << at.x;
                                     if (isOnTheFlat) EXPECT_NEAR(at.y, kRideHeight, 0.02f) << at.x;
                                 }});
        ASSERT_TRUE(RunUntil([&] { return track.size() >= 400; }));
        Destroy(car);
        RunFrames();
    }
    EXPECT_GT(tracks[0][399].x, 70);
    // Exactly equal: above the step rate the velocity is written anew before each step, so both
    // runs go through the same steps.
    EXPECT_EQ(tracks[0][399], tracks[1][399]);
    // Below the step rate the velocity is written only every other step.
    EXPECT_NEAR(tracks[0][399].x, tracks[2][399].x, 0.5f);
}

TEST_F(PhysicsTest, ASunkenBodyDoesNotCatchOnASeamButAKerbStopsIt) {
    Spawn(kRoad);
    Spawn(R"({"position": [16, 0.1, 0], "BoxCollider": {"size": [2, 0.2, 6]}})");
    SceneObject& car = Spawn(kCar);
    // The car starts 0.2 deep in the road with its front at 9.95, just short of the seam at 10. In
    // the next 0.03 seconds it crosses the seam, where the end face of the next piece must not
    // count as a wall.
    car.GetTransform().SetPosition({7.45f, kRideHeight - 0.2f, 0});
    auto& body = car.RequireComponent<RigidBody>();
    body.velocity = {10, -5, 0};
    RunFor(0.03);
    EXPECT_GT(body.velocity.x, 9.9f);
    Drive(body, 10);
    RunFor(2);
    // The kerb begins at 15 and the front of the car is 2.5 ahead of its position.
    EXPECT_NEAR(car.GetTransform().Position().x, 12.5f, 0.1f);
}

TEST_F(PhysicsTest, AFrozenBodyReportsWhatItsChildrenMeetAlongASpline) {
    SpawnNamed("Coin", R"({"position": [6, 6, 0], "SphereCollider": {"isTrigger": true}})");
    SpawnNamed("Wall",
               R"({"MeshCollider": {"depth": 6, "outline": [[14, -5], [14, 20], [18, 20], [18, -5]]}})");
    SceneObject& car = Spawn(kCar);
    const auto& witness = car.AddComponent<Witness>();
    // The body cannot move by itself, so every contact comes from the head being carried along the
    // spline.
    car.RequireComponent<RigidBody>().constraints = kFreezeAll;
    // The third point is the place of the coin. The last stops 0.1 short of the wall's face at 14,
    // so the head's box, which reaches 0.5 ahead, goes into it.
    car.RequireComponent<Spline>().SetPoints(
        {{{0, 1, 0}}, {{2, 1, 0}}, {{6, 6, 0}}, {{10, 6, 0}}, {{13.9f, 6, 0}}});
    auto& head = car.GetTransform().Find("Head")->RequireComponent<SplinePositioner>();
    const auto fly = [&](float from, float to) {
        Await(TweenValue(&head, from, to, 1.5f, [&](float percent) { head.SetPercent(percent); }).ToTask());
        // At 60 frames a second one frame may pass without a step. Two last longer than a step, so
        // the final position is sure to be simulated.
        RunFrames(2);
    };

    fly(0.25f, 1);
    EXPECT_THAT(witness.notes, ElementsAre("in Coin", "out Coin", "hit Wall"));
    EXPECT_EQ(car.GetTransform().Position(), Vec3(0, 1, 0));
    for (const ContactPoint& contact : witness.contacts) {
        // The contacts are reported to the body but must name the child collider that made them,
        // here the head and not the tail.
        EXPECT_EQ(&contact.thisCollider->Object(), &head.Object());
        EXPECT_NEAR(contact.point.x, 14, 0.01f);
        EXPECT_NEAR(contact.normal.x, -1, 0.01f);
    }
    // One contact has to lie straight ahead at the height of the head; points at the corners of
    // the box alone would not do.
    const auto isDeadAhead = [](const ContactPoint& contact) {
        return glm::distance(contact.point, {14, 6, 0}) < 0.05f;
    };
    EXPECT_TRUE(std::ranges::any_of(witness.contacts, isDeadAhead));

    fly(1, 0.75f);
    EXPECT_EQ(witness.notes.back(), "left Wall");
}

TEST_F(PhysicsTest, EveryShapeLandsFromAFastFallOrRisesFromBelowAndThenReportsEveryStep) {
    SpawnNamed("Plank",
               R"({"MeshCollider": {"depth": 6, "outline": [[-5, 0], [5, 0], [5, -0.8], [-5, -0.8]]}})");
    for (const std::string shape :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {"axis": "X"})"}) {
        // At a speed of 80 a body covers 1.6 in a step, twice the thickness of the plank, so
        // testing only the positions at each step could miss it. The second case starts with its
        // centre 0.1 below the surface and must be pushed up, not out through the bottom.
        for (const auto [height, speed] : {std::pair(20.0f, -80.0f), std::pair(-0.1f, 0.0f)}) {
            SCOPED_TRACE(shape + std::to_string(height));
            SceneObject& object = Spawn(R"({"RigidBody": {}, )" + shape + "}");
            auto& witness = object.AddComponent<Witness>();
            object.GetTransform().SetPosition({1, height, 0.5f});
            object.RequireComponent<RigidBody>().velocity.y = speed;
            RunFor(10);
            // Counting starts after 10 seconds, when the body is at rest. One second must still
            // bring about 50 reports, so a resting body may not fall silent.
            witness.stays = 0;
            RunFor(1);
            // All three shapes reach 0.5 below their centre, the capsule because it lies on its
            // side.
            EXPECT_NEAR(object.GetTransform().Position().y, 0.5f, 0.02f);
            EXPECT_NEAR(witness.stays, 50, 1);
            EXPECT_EQ(witness.notes.back(), "hit Plank");
            Destroy(object);
            RunFrames();
        }
    }
}

TEST_F(PhysicsTest, FrictionDecidesWhetherABodyStaysOnASlope) {
    Spawn(kRoad);
    SceneObject& car = Spawn(kCar);
    // The slope is at height 2 here, so the car drops a little before it lies on it.
    car.GetTransform().SetPosition({25, 3.5f, 0});
    const auto slideWith = [&](const std::string& material) {
        for (Collider* collider : car.GetComponentsInChildren<Collider>())
            collider->material = Asset<PhysicsMaterial>(material);
        // The first second lets the car land and settle with the new material, and only the second
        // one is measured.
        RunFor(1);
        const Vec3 before = car.GetTransform().Position();
        RunFor(1);
        return glm::distance(before, car.GetTransform().Position());
    };
    // With speed 0 this writes a velocity of 5 straight down in every frame, so the car can only
    // creep downhill as far as friction lets it.
    Drive(car.RequireComponent<RigidBody>(), 0);
    EXPECT_LT(slideWith("HighFriction"), 0.02f);
    EXPECT_GT(slideWith("NoneFriction"), 1);
}

TEST_F(PhysicsTest, MotionIsDrawnEvenlyBetweenSteps) {
    SceneObject& object = Spawn(R"({"RigidBody": {"useGravity": false}})");
    object.RequireComponent<RigidBody>().velocity = {6, 0, 0};
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = object.GetTransform().Position().x;
        RunFrames();
        // A step moves the body 0.12 and a frame should move it 0.1. Drawn at the bare step
        // positions, it would jump by 0.12 in five frames of six and stand still in the other.
        EXPECT_NEAR(object.GetTransform().Position().x - before, 0.1f, 1e-3);
    }
}

TEST_F(PhysicsTest, TweenedBodiesHearEachOtherAndKinematicOnesOnlyTriggers) {
    const auto spawn = [](const std::string& name, float x) -> Witness& {
        SceneObject& object = SpawnNamed(name, R"({"RigidBody": {"useGravity": false}, "BoxCollider": {}})");
        object.GetTransform().SetPosition({x, 0, 678});
        return object.AddComponent<Witness>();
    };
    Witness& red = spawn("Red", 0);
    Witness& blue = spawn("Blue", 3);
    // The boxes are 1 wide, so red touches blue at 2 and ends 0.2 inside its starting place. Both
    // bodies must hear of it.
    Await(Move(red.GetTransform(), {2.2f, 0, 678}, 1).ToTask());
    EXPECT_EQ(red.notes.at(0), "hit Blue");
    EXPECT_EQ(blue.notes.at(0), "hit Red");

    Witness& ghost = spawn("Ghost", 20);
    ghost.RequireComponent<RigidBody>().isKinematic = true;
    SpawnNamed("Wall", R"({"position": [20, 0, 678], "BoxCollider": {}})");
    SceneObject& zone =
        SpawnNamed("Zone", R"({"position": [20, 0, 678], "BoxCollider": {"isTrigger": true}})");
    // Ghost, wall and zone share one place. The kinematic ghost hears of the trigger but not of
    // the solid wall.
    RunFor(0.1);
    // Destroying the trigger while the ghost is inside brings no "out" note.
    Destroy(zone);
    RunFor(0.1);
    EXPECT_THAT(ghost.notes, ElementsAre("in Zone"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayers) {
    SpawnNamed("Slab", R"({"layer": 3, "position": [0, 0, 680],
              "MeshCollider": {"depth": 2, "outline": [[-9, -9], [9, -9], [9, 9], [-9, 9]]}})");
    SpawnNamed("Pad",
               R"({"layer": 1, "position": [4, 0, 678], "scale": 2, "BoxCollider": {"isTrigger": true}})");
    Spawn(R"({"layer": 2, "position": [0, 0, 670], "SphereCollider": {"radius": 6}})");
    const auto depthAt = [](float x, float reach = 1e6f) {
        // The mask 0b1010 takes layers 1 and 3. The ball on layer 2 stands in front of the slab
        // and has to be passed over.
        const auto hit = Physics().Raycast({{x, 0, 0}, kForward}, 0b1010, reach);
        // All hits here lie at a positive depth, so -1 can stand for none.
        return hit ? hit->point.z : -1;
    };
    EXPECT_NEAR(depthAt(0), 679, 0.01f);
    // The pad is a trigger and still counts. Its scale of 2 puts its near face at 678 - 1, in
    // front of the slab's at 680 - 1.
    EXPECT_NEAR(depthAt(4), 677, 0.01f);
    // The slab ends at 9, so this ray passes beside it; the next one is cut off at 600, before it
    // gets there.
    EXPECT_EQ(depthAt(10), -1);
    EXPECT_EQ(depthAt(0, 600), -1);
}

}  // namespace
}  // namespace engine
