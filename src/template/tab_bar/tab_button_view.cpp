/*
 * Moves a tab between its raised and lowered looks. `SetActive` stores the new state and calls
 * `SetAnimation` only on a change, and `SetAnimation` picks its targets from that stored state.
 */
#include "template/tab_bar/tab_button_view.h"

#include "engine/animation/transform_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace veyra {
namespace {

using engine::Ease;

struct TabLook {
    float iconY;
    float iconScale;
    Ease iconEase;
    float nameScale;
    Ease nameEase;
};

constexpr TabLook kActive{-30, 1.3f, Ease::OutBounce, 1, Ease::OutBack};
constexpr TabLook kInactive{-100, 1, Ease::InBack, 0, Ease::InBack};
constexpr float kSeconds = 0.3f;

}  // namespace

void BottomBarNavigatorTabButtonView::Init() {
    SetActive(false);
    TabName->GetTransform().SetLocalScale(engine::Vec3(0));
}

void BottomBarNavigatorTabButtonView::SetActive(bool isActive) {
    // The state is stored before the old value is compared, so `SetAnimation` already reads the
    // new one. Passing the same value twice starts no tween.
    if (std::exchange(isActive_, isActive) != isActive) SetAnimation();
}

void BottomBarNavigatorTabButtonView::ActivateLockButton(bool isActivate) {
    if (!lockObj) return;
    lockObj->SetActive(isActivate);
    if (grayScale) TabIcon->grayscale = isActivate;
}

void BottomBarNavigatorTabButtonView::SetAnimation() {
    const TabLook& look = isActive_ ? kActive : kInactive;
    engine::RectTransform& icon = TabIcon->GetRect();
    engine::RectTransform& name = TabName->GetRect();
    // A quick switch back can come within the 0.3 seconds, and an older tween left running would
    // pull against the new one.
    engine::KillTweens(&icon);
    engine::KillTweens(&name);
    engine::MoveAnchored(icon, {icon.AnchoredPosition().x, look.iconY}, kSeconds)
        .SetEase(look.iconEase)
        .Unscaled();
    engine::Scale(icon, look.iconScale, kSeconds).SetEase(look.iconEase).Unscaled();
    engine::Scale(name, look.nameScale, kSeconds).SetEase(look.nameEase).Unscaled();
}

}  // namespace veyra
