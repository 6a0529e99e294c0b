#pragma once

#include "engine/scene/scene_object.h"

namespace kivo {

/// Marks the canvas that carries a scene's screens. A root that is not set is the canvas itself.
class RootUICanvas final : public engine::Component {
public:
    /// Holds shown screens, popups that are not overlays, and the views that are part of the scene.
    engine::Transform& RootUIShowTransform() const { return OrSelf(rootUIShowTransform_); }
    engine::Transform& RootUIClosedTransform() const { return OrSelf(rootUIClosedTransform_); }
    engine::Transform& RootUIOverlayTransform() const { return OrSelf(rootUIOverlayTransform_); }

private:
    engine::Transform& OrSelf(const engine::Handle<engine::Transform>& root) const {
        return root ? *root : GetTransform();
    }

    engine::Handle<engine::Transform> rootUIShowTransform_;
    engine::Handle<engine::Transform> rootUIClosedTransform_;
    engine::Handle<engine::Transform> rootUIOverlayTransform_;

    DESCRIBE(RootUICanvas, (Component), rootUIShowTransform_, rootUIClosedTransform_, rootUIOverlayTransform_)
};

}  // namespace kivo
