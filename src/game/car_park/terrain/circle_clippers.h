#pragma once

#include "engine/render/camera.h"
#include "game/car_park/terrain/destructible_terrain.h"

namespace drivlo {

/// What carves a terrain with a round tip.
class CircleClipper : public engine::Component {
public:
    engine::Handle<DestructibleTerrain> terrain;
    float diameter = 1.2f;
    int segmentCount = 10;

protected:
    engine::Vec2 ToTerrain(engine::Vec3 world) const { return world - terrain->GetPositionOffset(); }
    void CarveCircle(engine::Vec2 center) const {
        terrain->ExecuteClip(ClipCircle(center, diameter / 2, segmentCount));
    }

    DESCRIBE(CircleClipper, (Component), terrain, diameter, segmentCount)
};

/// A fixed round hole, carved where its object stands when that starts.
class AwakeCircleClipper final : public CircleClipper {
    void OnStart() override { CarveCircle(ToTerrain(GetTransform().Position())); }

    DESCRIBE(AwakeCircleClipper, (CircleClipper))
};

/// Carves a map's terrain along strokes. Points are in world space, and the zero vector is ignored.
class RuntimeCircleClipper final : public CircleClipper {
public:
    /// A stroke's points closer together than this are passed over.
    float touchMoveDistance = 0.1f;
    /// The corners of the two fixed cuts, left and right.
    engine::Handle<engine::Transform> aLd, bLd, cLd, aRd, bRd, cRd;

    engine::Task<> CreateMap() { return terrain->CreateMap(); }
    void ResetMap() { terrain->ResetMap(); }
    void Init(engine::Camera& camera) { mainCamera_ = camera; }

    /// Starts a stroke with a circle, or carries it on with a capsule.
    void Clipper(engine::Vec3 point);
    void FinishClip() { doClip_ = false; }
    /// One circle, whether or not a stroke is under way.
    void Clip(engine::Vec3 point);
    /// One circle that a stroke under way does not go on from.
    void ClipAside(engine::Vec3 point) const { CarveCircle(ToTerrain(point)); }
    /// Carves the two fixed cuts.
    void Cut();

    engine::Vec3 GetMouseWorldPosition() const;
    /// Follows the first finger while it moves.
    void UpdateTouch();

private:
    void CarveTo(engine::Vec2 point);
    void CutSegment(const engine::Transform& from, const engine::Transform& to);

    engine::Handle<engine::Camera> mainCamera_;
    engine::Vec2 previousTouchPoint_;
    bool doClip_ = false;

    DESCRIBE(RuntimeCircleClipper, (CircleClipper), touchMoveDistance, aLd, bLd, cLd, aRd, bRd, cRd)
};

}  // namespace drivlo
