/*
 * Runs a view's life: it is created transparent, Open shows it and plays the intro, and Close
 * plays the outro and hides it. Each stage ends by raising its event for listeners.
 */
#include "framework/screens/base_view.h"

#include <ranges>

#include "engine/core/console.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/screens/ui_screen_transition.h"

namespace kivo {
namespace {

/// Transitions fade the first group. With one of its own, a view that is hidden mid-intro stays hidden.
engine::CanvasGroup& LastCanvasGroup(engine::SceneObject& object) {
    for (const auto& component : object.Components() | std::views::reverse) {
        if (auto* group = dynamic_cast<engine::CanvasGroup*>(component.get())) return *group;
    }
    return object.AddComponent<engine::CanvasGroup>();
}

}  // namespace

engine::RectTransform& BaseView::GetRectTransform() const {
    return engine::RectOf(*this);
}

engine::Task<> BaseView::Open() {
    ++timesOpened_;
    UpdateAlpha(1);
    if (screenTransition_) co_await screenTransition_->PlayIntroAnim();
    engine::LogInfo("open screen view " + Object().name);
    ViewDidOpen();
}

engine::Task<> BaseView::Close() {
    // Detects a reopening during the outro: Close remembers 1, Open makes it 2, and Close then
    // stops without hiding the view or raising ViewDidClose.
    const int opening = timesOpened_;
    if (screenTransition_) co_await screenTransition_->PlayOutroAnim();
    if (opening != timesOpened_) co_return;
    engine::LogInfo("Close screen view " + Object().name);
    UpdateAlpha(0);
    ViewDidClose();
}

void BaseView::UpdateAlpha(float value) {
    viewRoot_->alpha = value;
    viewRoot_->blocksRaycasts = value >= 1;
}

void BaseView::OnCreate() {
    if (!viewRoot_) viewRoot_ = LastCanvasGroup(Object());
    if (!screenTransition_) screenTransition_ = GetComponent<UIScreenTransition>();
    // Not fatal: Open and Close then skip the animation.
    if (!screenTransition_) {
        engine::LogError("Can not find UIScreenTransition component in " + Object().name + " screen");
    }
    UpdateAlpha(0);
    // Runs with the group and transition already looked up, so subclasses can use them here.
    CreatedEvent();
    isReadyToUse_ = true;
}

void BaseView::OnDestroy() {
    OnDestroyEvent();
    ViewDidDestroy();
}

}  // namespace kivo
