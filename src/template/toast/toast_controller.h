#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace veyra {

enum class ToastPosition { Bottom, Top, Center };

/// Shows one short message at a time, which floats up and disappears. Its template is "Toast".
class ToastController final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> bottomObj;
    engine::Handle<engine::SceneObject> topObj;
    engine::Handle<engine::SceneObject> centerObj;
    engine::Handle<engine::SceneObject> toastObj;
    engine::Handle<engine::Text> txtToast;

    /// Cuts short the toast that is showing. Places are canvas units from the anchor, and time is unscaled.
    void ShowToast(std::string message, float offsetX = 0, float offsetY = 0,
                   ToastPosition position = ToastPosition::Center, float duration = 1, float endYPos = 100);

private:
    engine::SceneObject& AnchorAt(ToastPosition position) const;

    DESCRIBE(ToastController, (Component), bottomObj, topObj, centerObj, toastObj, txtToast)
};

}  // namespace veyra
