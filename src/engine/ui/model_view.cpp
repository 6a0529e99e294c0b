/*
 * Hands the objects below a widget to the painter as models and keeps them on the interface's
 * layer.
 */
#include "engine/ui/model_view.h"

#include "engine/ui/interface_camera.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

void HideFromWorldCameras(const Transform& root) {
    root.Object().layer = kInterfaceLayer;
    for (const Transform* child : root.Children()) HideFromWorldCameras(*child);
}

}  // namespace

void ModelView::Draw(UiPainter& painter) const {
    painter.DrawModels(GetTransform());
}

void ModelView::LateUpdate() {
    // Repeated on each update, so children added later are moved too.
    HideFromWorldCameras(GetTransform());
}

}  // namespace engine
