/*
 * Works out an interface rectangle from fractions of its parent's rectangle plus an offset and a
 * size. The setters store those inputs, and Follow() turns them into a local position and an
 * actual size. A changed size makes the child rectangles follow too, so one change runs down the
 * tree until sizes stop changing. Screen queries go the other way, from screen to interface space
 * and into the rectangle's own space.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/errors.h"
#include "engine/ui/interface_camera.h"

namespace engine {

void RectTransform::SetAnchors(const Anchors& anchors) {
    anchor_ = anchors;
    Follow();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Follow();
    // The size does not depend on the pivot, so Follow() passes nothing on; yet LocalRect() has
    // shifted, and the children are placed by it.
    CarryChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    at_ = position;
    Follow();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    size_ = delta;
    Follow();
}

void RectTransform::SetSize(Vec2 size) {
    // Follow() adds the anchored span back: with a span of 300, a size of 200 is stored as -100.
    SetSizeDelta(size - AnchoredArea().Size());
}

void RectTransform::FillParent(const Edges& margin) {
    anchor_ = Anchors::Fill();
    const Rect area = margin.Shrink(AnchoredArea());
    Place(area.min, area.Size());
}

void RectTransform::Place(Vec2 corner, Vec2 size) {
    // Set before SetSize(), whose Follow() applies both. A width of 100 at corner 20 with pivot
    // 0.5 puts the pivot at 70, less the anchor point.
    at_ = corner + size * pivot_ - AnchorPoint();
    SetSize(size);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // Follow() in reverse, so that the next one arrives at this same position.
    at_ = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Bounds world = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(LocalToWorld());
    return {world.min, world.max};
}

Vec2 RectTransform::ScreenCenter() const {
    return InterfaceToScreen(TransformPoint({LocalRect().Center(), 0}));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const glm::mat2 axes(LocalToWorld());
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * Vec2(ScreenToInterface(screen) - Position());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    // ScreenToLocal() answers the origin for a flattened rectangle, which could pass for a hit.
    const bool hasArea = glm::determinant(glm::mat2(LocalToWorld())) != 0;
    return hasArea && LocalRect().Contains(ScreenToLocal(screen));
}

void RectTransform::OnLoaded() {
    if (const std::optional<Edges> margin = std::exchange(margin_, std::nullopt)) {
        // Shrinking an empty rectangle leaves the margins as offsets: 20 on the left and 30 on the
        // right give a minimum of 20 and a size of -50, so with pivot 0.5 `at_` is -5.
        const Rect inset = margin->Shrink({});
        for (const int axis : {0, 1}) {
            if (anchor_.min[axis] == anchor_.max[axis]) continue;
            size_[axis] = inset.Size()[axis];
            at_[axis] = inset.min[axis] + size_[axis] * pivot_[axis];
        }
    }
    Follow();
}

Rect RectTransform::AnchoredArea() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    // Without a rectangle for a parent, the anchors all fall on one point and span nothing.
    const Rect whole = parent ? parent->LocalRect() : Rect{};
    return {whole.min + whole.Size() * anchor_.min, whole.min + whole.Size() * anchor_.max};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = AnchoredArea();
    return area.min + area.Size() * pivot_;
}

void RectTransform::Follow() {
    Transform::SetLocalPosition({AnchorPoint() + at_, LocalPosition().z});
    const Vec2 size = glm::max(AnchoredArea().Size() + size_, 0.f);
    // Comparing with the old size ends the descent where nothing changed.
    if (std::exchange(actualSize_, size) != size) CarryChildren();
}

void RectTransform::CarryChildren() {
    for (Transform* child : Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Follow();
    }
}

RectTransform& RectOf(const SceneObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (!rect) throw InvalidOperationError("{} needs a RectTransform", object.name);
    return *rect;
}

RectTransform& CreateRect(std::string name, Transform* parent) {
    return RectOf(CreateObject(std::move(name), parent, std::make_shared<RectTransform>()));
}

}  // namespace engine
