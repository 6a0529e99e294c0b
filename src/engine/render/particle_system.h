#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// Throws out small flat shapes that face the viewer. Every Vec2 here is a range to pick from at random, and
/// lengths grow with the object's scale. It never draws on the game's random numbers.
class ParticleSystem final : public Drawable {
public:
    /// A material with a texture needs Square.
    enum class Look { Disc, Square, Star, Confetti };
    DESCRIBE_NESTED_ENUM(Look, Disc, Square, Star, Confetti)

    ParticleSystem();

    bool playOnEnable = true;
    bool loop = false;
    /// Seconds of emission; a loop starts again, with its burst, after each.
    float duration = 1;
    /// Particles at the start, and then in each second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 500;
    bool unscaledTime = false;
    /// Otherwise the particles move with the object.
    bool worldSpace = true;

    /// The size of the box that they are born in.
    Vec3 area;
    Vec3 direction = kUp;
    /// Degrees that they may stray from `direction`; 180 is every way.
    float spread = 180;
    /// Keeps the spread within the object's XY plane.
    bool flat = false;
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.3f};
    /// Degrees a second. A particle that may spin is also born at any angle.
    Vec2 spin;
    Vec3 gravity;
    /// The rate, a second, at which they lose speed.
    float drag = 0;

    Look look = Look::Disc;
    /// Each particle takes one.
    std::vector<Color> colors;
    /// Factors, evenly spaced from birth to death.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

    /// These three also reach the systems below this one. Play starts over, leaving the living particles.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    std::optional<Bounds> VisibleBounds() const override;
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Restart();
    void EmitDue(float seconds);
    Vec3 PickDirection();
    float Pick(Vec2 range) { return random_.Range(range.x, range.y); }
    float Scale() const;
    Vec3 WorldPosition(const Particle& particle) const;
    float WorldRadius(const Particle& particle) const;

    std::vector<Particle> particles_;
    Random random_;
    bool isEmitting_ = false;
    bool isBurstDue_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
    mutable Mesh mesh_;

    DESCRIBE(ParticleSystem, (Drawable), playOnEnable, loop, duration, burst, rate, maxParticles,
             unscaledTime, worldSpace, area, direction, spread, flat, lifetime, speed, size, spin, gravity,
             drag, look, colors, colorOverLife, sizeOverLife)
};

}  // namespace engine
