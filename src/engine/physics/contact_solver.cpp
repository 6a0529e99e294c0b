/*
 * Touching bodies are copied into short-lived Bullet bodies and contact manifolds, solved together
 * as one group, and read back into their Motions. Add builds up the problem touch by touch; Solve
 * hands it to Bullet's sequential impulse solver, writes the results through the Motion pointers
 * kept since Add, and empties it for the next round.
 */
#include "engine/physics/contact_solver.h"

#include <algorithm>
#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

btContactSolverInfo SettingsFor(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = 16;
    // This replaces Bullet's default mode, which includes warm starting: the manifolds are new for
    // each solve and carry no earlier impulses to start from.
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_SIMD;
    // Overlap is undone by moving the bodies, never by speeding them up: that would make them hop.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // The share of an overlap that one solve undoes: about 0.04 of a depth of 0.1. A higher share
    // separates bodies faster but less gently.
    settings.m_erp2 = 0.4f;
    settings.m_splitImpulseTurnErp = 1;
    return settings;
}

}  // namespace

// `motions` and `bodies` run in parallel: the body at an index stands for the motion at the same
// index. The bodies are in a deque because manifolds point to them, and growing a vector would
// move them.
struct ContactSolver::Problem {
    btRigidBody& BodyFor(Motion* motion) {
        if (!motion) return immovable;
        // A motion that takes part in several touches must get the same body each time, or the
        // solver would not see their impulses add up.
        const auto known = std::ranges::find(motions, motion);
        if (known != motions.end()) return bodies[known - motions.begin()];

        motions.push_back(motion);
        btRigidBody& body = bodies.emplace_back(motion->mass, nullptr, nullptr, ToBullet(motion->inertia));
        // Clears the gyroscopic force that Bullet turns on for new bodies.
        body.setFlags(0);
        body.setCenterOfMassTransform(ToBullet(motion->pose));
        body.setLinearFactor(ToBullet(motion->linearFreedom));
        body.setAngularFactor(ToBullet(motion->angularFreedom));
        body.setLinearVelocity(ToBullet(motion->velocity));
        body.setAngularVelocity(ToBullet(motion->angularVelocity));
        return body;
    }

    btSequentialImpulseConstraintSolver solver;
    btRigidBody immovable{0, nullptr, nullptr};
    std::vector<Motion*> motions;
    std::deque<btRigidBody> bodies;
    std::vector<btPersistentManifold> manifolds;
};

ContactSolver::ContactSolver() : problem_(std::make_unique<Problem>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::Add(Motion& mover, Motion* other, const ShapeTouch& touch, float friction) {
    const btRigidBody& a = problem_->BodyFor(&mover);
    const btRigidBody& b = problem_->BodyFor(other);
    for (size_t i = 0; i < touch.points.size(); ++i) {
        // A manifold holds no more than MANIFOLD_CACHE_SIZE points, so a new one begins whenever
        // the last is full: with a size of 4, ten points take three manifolds. The huge thresholds
        // keep points with a wide gap from being left out.
        if (i % MANIFOLD_CACHE_SIZE == 0)
            problem_->manifolds.emplace_back(&a, &b, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);

        const auto [position, gap] = touch.points[i];
        btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(touch.normal), gap);
        // A is the mover and the normal points towards it, so its point lies `gap` along the
        // normal from the one on B; a negative gap is an overlap.
        point.m_positionWorldOnA = ToBullet(position + touch.normal * gap);
        point.m_positionWorldOnB = ToBullet(position);
        point.m_combinedFriction = friction;
        problem_->manifolds.back().addManifoldPoint(point);
    }
}

void ContactSolver::Solve(float seconds) {
    auto& [solver, immovable, motions, bodies, manifolds] = *problem_;
    if (manifolds.empty()) return;

    std::vector<btCollisionObject*> bodyList;
    for (btRigidBody& body : bodies) bodyList.push_back(&body);
    std::vector<btPersistentManifold*> manifoldList;
    // Pointers to the manifolds are taken only now, since their vector may move them while Add
    // still appends.
    for (btPersistentManifold& manifold : manifolds) manifoldList.push_back(&manifold);
    solver.solveGroup(bodyList.data(), static_cast<int>(bodyList.size()), manifoldList.data(),
                      static_cast<int>(manifoldList.size()), nullptr, 0, SettingsFor(seconds), nullptr,
                      nullptr);

    for (size_t i = 0; i < motions.size(); ++i) {
        Motion& motion = *motions[i];
        const btQuaternion turned = bodies[i].getOrientation();
        motion.pose.position = FromBullet(bodies[i].getCenterOfMassPosition());
        // A body that cannot turn keeps its exact rotation, free of rounding from the trip through
        // Bullet.
        if (motion.angularFreedom != Vec3{})
            motion.pose.rotation = Quat(turned.w(), turned.x(), turned.y(), turned.z());
        motion.velocity = FromBullet(bodies[i].getLinearVelocity());
        motion.angularVelocity = FromBullet(bodies[i].getAngularVelocity());
    }
    motions.clear();
    bodies.clear();
    manifolds.clear();
}

}  // namespace engine
