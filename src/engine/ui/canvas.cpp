/*
 * Each widget here changes the WidgetContext it is handed: a canvas sets the sorting and scale, a
 * group and a mask can only narrow what they are given, and an override replaces the sorting and
 * the clip.
 */
#include "engine/ui/canvas.h"

#include "engine/device/display.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_camera.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Vec2 ratio = System<Display>().Size() / referenceSize;
    // With a reference of 540 x 960, a screen of 1080 x 2400 has the ratios 2 and 2.5. Without
    // `match` the result is 2; with 0.5 it is their geometric mean, about 2.24.
    if (!match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

void Canvas::Influence(WidgetContext& context) const {
    context.sortingLayer = System<Interface>().SortingLayerIndex(sortingLayerName).value_or(0);
    context.sortingOrder = sortingOrder;
    context.pixelsPerUnit = ScaleFactor();
}

void Canvas::Layout() {
    RectTransform& rect = GetRect();
    const Vec2 size = System<Display>().Size() / ScaleFactor();
    const Vec3 inherited = rect.Parent() ? rect.Parent()->LossyScale() : Vec3(1);
    rect.SetSize(size);
    // Dividing by the parent's scale cancels it, so the canvas keeps its size wherever it hangs.
    rect.SetLocalScale(kInterfaceHeight / size.y / inherited);
    rect.SetPosition({(rect.Pivot() - 0.5f) * InterfaceView().Size(), kInterfaceDepth});
}

void Canvas::OnEnable() {
    System<Interface>().Add(*this);
}

void Canvas::OnDisable() {
    System<Interface>().Remove(*this);
}

void CanvasGroup::Influence(WidgetContext& context) const {
    context.alpha *= std::clamp(alpha, 0.f, 1.f);
    context.blocksPointer &= blocksRaycasts;
}

void SortingOverride::Influence(WidgetContext& context) const {
    context.sortingLayer = System<Interface>().SortingLayerIndex(sortingLayerName).value_or(0);
    context.sortingOrder = sortingOrder;
    context.clip = InterfaceView();
}

void Mask::Influence(WidgetContext& context) const {
    const Rect own = GetRect().WorldRect();
    context.clip.min = glm::max(context.clip.min, own.min);
    // Where two masks do not overlap, the outer max keeps the clip empty instead of turned inside
    // out.
    context.clip.max = glm::max(context.clip.min, glm::min(context.clip.max, own.max));
}

}  // namespace engine
