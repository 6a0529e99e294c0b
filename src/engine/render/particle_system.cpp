/*
 * Simulates short-lived particles on the CPU and draws them as one mesh, rebuilt to face the
 * viewer on each Draw. Restart arms the burst and resets the clock; LateUpdate then moves the
 * living particles, drops the expired ones and lets EmitDue add new ones through Emit. The
 * worldSpace flag decides at birth whether a particle is stored in world or local space, and the
 * same flag says how to read it later, so changing it while particles live reinterprets their
 * positions.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Gives each system of a run a stream of its own.
struct ParticleSeeds {
    Random random{0x5eed};
};

using engine::Lerp;

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, t);
}

template <class T>
T Sample(const std::vector<T>& keys, float t, T fallback) {
    if (keys.size() < 2) return keys.empty() ? fallback : keys.front();
    const float place = t * static_cast<float>(keys.size() - 1);
    // Three keys at t = 0.75 give place 1.5, halfway between keys 1 and 2. The cap lets t = 1 end
    // on the last key without reading past it.
    const std::size_t before = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return Lerp(keys[before], keys[before + 1], place - static_cast<float>(before));
}

/// The corners of a particle of radius 1.
std::vector<Vec2> OutlineOf(ParticleSystem::Look look) {
    using enum ParticleSystem::Look;
    if (look == Square) return {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    if (look == Confetti) return {{-1, -0.6f}, {-1, 0.6f}, {1, 0.6f}, {1, -0.6f}};
    std::vector<Vec2> corners(look == Star ? 10 : 16);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(corners.size());
        corners[i] = Vec2(std::sin(angle), std::cos(angle)) * (look == Star && i % 2 == 1 ? 0.5f : 1.f);
    }
    return corners;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(System<ParticleSeeds>().random()) {
    material = {.blend = Blend::Transparent, .lit = false, .twoSided = true};
}

void ParticleSystem::Play() {
    for (auto* system : Object().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Living particles still move and age until they expire, and IsPlaying stays true for as long.
    for (auto* system : Object().GetComponentsInChildren<ParticleSystem>()) system->isEmitting_ = false;
}

void ParticleSystem::Clear() {
    for (auto* system : Object().GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    isEmitting_ = false;
    particles_.clear();
}

void ParticleSystem::Restart() {
    // The burst waits for the late update, since an effect is often placed only after it was enabled.
    isEmitting_ = true;
    isBurstDue_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds =
        unscaledTime ? std::min<float>(Time().UnscaledDelta(), Clock::kLongestGameStep) : Time().Delta();
    // World-space velocities need the object's scale worked in here; local particles get it from
    // the transform when they are drawn.
    const Vec3 pull = gravity * (worldSpace ? Scale() : 1) * seconds;
    // Exponential decay makes the loss of speed independent of the frame rate: two steps of 0.1 s
    // keep as much as one of 0.2 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Expired particles go before new ones come, which frees room under maxParticles and keeps age
    // / lifetime below 1 for Sample.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    if (std::exchange(isBurstDue_, false)) Emit(burst);
    // At a rate of 30, a step of 0.02 s earns 0.6: the first emits none, the second reaches 1.2,
    // emits one and carries 0.2 over. Without loop, the last step earns only for the time left of
    // duration.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - elapsed_));
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    elapsed_ += seconds;
    if (elapsed_ < duration) return;
    // Carrying the overshoot into the next round keeps loops from drifting.
    elapsed_ -= duration;
    isEmitting_ = loop;
    isBurstDue_ = loop;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(particles_) < maxParticles; --count) {
        // The initialisers run in order and each Pick advances random_, so reordering them changes
        // which values a particle gets. The lower bound on lifetime keeps age / lifetime from
        // dividing by zero.
        Particle particle{
            .position = area * Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .velocity = PickDirection(),
            .color = colors.empty() ? Color() : colors[random_.Range(0, static_cast<int>(colors.size()))],
            .size = Pick(size),
            .angle = spin == Vec2() ? 0 : Pick({0, kFullTurn}),
            .spin = glm::radians(Pick(spin)),
            .lifetime = std::max(Pick(lifetime), 1e-3f),
        };
        particle.velocity *= Pick(speed);
        if (worldSpace) {
            particle.position = GetTransform().TransformPoint(particle.position);
            // Takes the rotation and a single scale rather than the full matrix, so that an uneven
            // scale doesn't bend the direction.
            particle.velocity = GetTransform().Rotation() * particle.velocity * Scale();
        }
        particles_.push_back(particle);
    }
}

Vec3 ParticleSystem::PickDirection() {
    if (flat) return FromEuler({0, 0, Pick({-spread, spread})}) * Normalized(direction);
    // Picking the cosine rather than the angle spreads directions evenly over the sphere instead
    // of crowding them round the axis. A spread of 60 picks from 0.5 to 1.
    const float along = Pick({std::cos(glm::radians(spread)), 1});
    const float around = Pick({0, kFullTurn});
    const Vec2 aside = Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along);
    return LookRotation(direction) * Vec3(aside, along);
}

float ParticleSystem::Scale() const {
    return std::abs(GetTransform().LossyScale().x);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return worldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
}

float ParticleSystem::WorldRadius(const Particle& particle) const {
    return particle.size / 2 * Scale() * Sample(sizeOverLife, particle.age / particle.lifetime, 1.f);
}

std::optional<Bounds> ParticleSystem::VisibleBounds() const {
    std::optional<Bounds> bounds;
    for (const Particle& particle : particles_) {
        const Vec3 center = WorldPosition(particle);
        // The corners of a Square lie farther out than its radius, by the square root of 2.
        const float reach = WorldRadius(particle) * std::numbers::sqrt2_v<float>;
        if (!bounds) bounds = {center, center};
        bounds->Enclose(Bounds{center - reach, center + reach});
    }
    return bounds;
}

void ParticleSystem::Draw(Painter& painter) const {
    const View& view = painter.CurrentView();
    const std::vector<Vec2> outline = OutlineOf(look);
    const auto corners = static_cast<std::uint32_t>(outline.size());
    MeshData data;
    for (const Particle& particle : particles_) {
        const Vec3 center = WorldPosition(particle);
        const Color color = particle.color * Sample(colorOverLife, particle.age / particle.lifetime, Color());
        const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * WorldRadius(particle);
        // Swings between 1 and -1 as the piece turns, squashing it and then showing its back,
        // which would be culled if the material were not two-sided.
        const float flutter = look == Look::Confetti ? std::cos(particle.angle * 1.7f) : 1;
        const Vec3 right = view.right * turn.x + view.up * turn.y;
        const Vec3 up = (view.up * turn.x - view.right * turn.y) * flutter;

        const std::uint32_t hub = data.NextIndex();
        data.vertices.push_back({center, -view.forward, Vec2(0.5f), color});
        for (std::uint32_t i = 0; i < corners; ++i) {
            const Vec2 corner = outline[i];
            data.vertices.push_back(
                {center + right * corner.x + up * corner.y, -view.forward, corner / 2.f + 0.5f, color});
            // The triangles fan out from the centre, which also suits the concave star. The modulo
            // joins the last corner to the first.
            data.AddTriangle(hub, hub + 1 + i, hub + 1 + (i + 1) % corners);
        }
    }
    mesh_.Set(std::move(data));
    painter.Draw(mesh_, material, Mat4(1));
}

}  // namespace engine
