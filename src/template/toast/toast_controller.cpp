/*
 * Shows a message by reusing one toast object, which is reset, moved to an anchor and floated up
 * until it hides itself.
 */
#include "template/toast/toast_controller.h"

#include "engine/animation/transform_tweens.h"

namespace veyra {

void ToastController::ShowToast(std::string message, float offsetX, float offsetY, ToastPosition position,
                                float duration, float endYPos) {
    toastObj->SetActive(false);
    engine::Transform& toast = toastObj->GetTransform();
    // Must come before the new tween: an older one left running would go on moving the toast and
    // hide the new message when it ended.
    engine::KillTweens(&toast);
    toast.SetParent(&AnchorAt(position).GetTransform(), engine::Keep::Local);
    toast.SetLocalPosition({offsetX, offsetY, 0});
    txtToast->text = std::move(message);
    toastObj->SetActive(true);
    // `endYPos` is a height from the anchor, not a distance: from an `offsetY` of 20 to 100, the
    // toast rises 80.
    engine::MoveLocalY(toast, endYPos, duration).Unscaled().OnComplete({this, [this] {
                                                                            toastObj->SetActive(false);
                                                                        }});
}

engine::SceneObject& ToastController::AnchorAt(ToastPosition position) const {
    if (position == ToastPosition::Top) return *topObj;
    return position == ToastPosition::Center ? *centerObj : *bottomObj;
}

}  // namespace veyra
