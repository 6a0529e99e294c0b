/*
 * Bends a renderer's model along a spline. OnCreate reduces the model to a cross section and gives
 * the renderer a mesh of its own, which LateUpdate refills at most once a frame, however often the
 * clip range changes.
 */
#include "engine/animation/spline_mesh.h"

#include "engine/core/errors.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void SplineMesh::SetClipFrom(double percent) {
    // The |= keeps an earlier change pending when the same percent is set again.
    isStale_ |= std::exchange(clipFrom_, percent) != percent;
}

void SplineMesh::SetClipTo(double percent) {
    isStale_ |= std::exchange(clipTo_, percent) != percent;
}

void SplineMesh::OnCreate() {
    SplineFollower::OnCreate();
    auto& renderer = RequireComponent<MeshRenderer>();
    if (!renderer.GetMesh()) throw InvalidOperationError("{} has no model to bend", Object().name);
    section_ = CrossSection(renderer.GetMesh()->Data());
    mesh_ = std::make_shared<Mesh>();
    renderer.SetMesh(mesh_);
    LateUpdate();
}

void SplineMesh::LateUpdate() {
    // The flag is cleared last in the chain, so a pending rebuild survives while the mesh or
    // spline is absent.
    if (!mesh_ || !spline || !std::exchange(isStale_, false)) return;
    MeshData tube = section_.Sweep(spline->LocalCurve(), clipFrom_, clipTo_);

    const Mat4& splineToWorld = spline->GetTransform().LocalToWorld();
    const Mat4& ownToWorld = GetTransform().LocalToWorld();
    // The sweep is in the spline's space, so it is converted unless both transforms agree.
    if (splineToWorld != ownToWorld)
        tube.Append(std::exchange(tube, {}), glm::inverse(ownToWorld) * splineToWorld);
    mesh_->Set(std::move(tube));
}

}  // namespace engine
