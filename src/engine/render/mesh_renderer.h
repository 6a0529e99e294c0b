#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/model.h"

namespace engine {

/// Shows a model, or a mesh made by code.
class MeshRenderer final : public Drawable {
public:
    /// Whether a BlobShadow falls on it: for the ground and whatever else is driven on.
    bool receivesShadows = false;

    const std::shared_ptr<const Mesh>& GetMesh() const { return model_.GetMesh(); }
    /// Whoever keeps the mesh may go on changing it.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { model_ = Model(std::move(mesh)); }
    /// Just its position if it has no mesh.
    Bounds WorldBounds() const;

    std::optional<Bounds> VisibleBounds() const override;
    void Draw(Painter& painter) const override;

private:
    void OnLoaded() override { model_.Build(); }

    Model model_;

    DESCRIBE(MeshRenderer, (Drawable), model_, receivesShadows)
};

}  // namespace engine
