#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/anchors.h"

namespace engine {

/// The transform of an interface object: a rectangle tied to its parent's. It follows every change at once.
/// Lengths are canvas units, with y up. In JSON:
///
///     "RectTransform": {"anchor": "top-right", "at": [-50, -50], "size": [72, 72]}
///     "RectTransform": {"anchor": "fill", "margin": [20, 120, 20, 60]}
class RectTransform final : public Transform {
public:
    const Anchors& GetAnchors() const { return anchor_; }
    /// The point it turns and scales about, in fractions of its size.
    Vec2 Pivot() const { return pivot_; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return at_; }
    /// How much larger it is than what its anchors span: simply its size, unless it stretches.
    Vec2 SizeDelta() const { return size_; }
    Vec2 Size() const { return actualSize_; }

    void SetAnchors(const Anchors& anchors);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    /// Whatever the anchors are.
    void SetSize(Vec2 size);
    /// Stretches over the parent.
    void FillParent(const Edges& margin = {});
    /// Takes that size, with its bottom left corner at a point of the parent's space.
    void Place(Vec2 corner, Vec2 size);
    void SetLocalPosition(Vec3 position) override;

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot_ * actualSize_, (1.f - pivot_) * actualSize_}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle around the world corners.
    Rect WorldRect() const;
    Vec2 ScreenCenter() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    void OnLoaded() override;
    void OnCreate() override { Follow(); }
    void OnParentChanged() override { Follow(); }

    /// The part of the parent that the anchors span, in the parent's space.
    Rect AnchoredArea() const;
    Vec2 AnchorPoint() const;
    void Follow();
    void CarryChildren();

    Anchors anchor_;
    Vec2 pivot_{0.5f};
    Vec2 at_;
    Vec2 size_;
    /// Only for authoring: loading turns it into `at_` and `size_` on the axes that stretch.
    std::optional<Edges> margin_;
    Vec2 actualSize_;

    DESCRIBE(RectTransform, (Transform), anchor_, pivot_, at_, size_, margin_)
};

/// Throws an InvalidOperationError if the object has a plain transform.
RectTransform& RectOf(const SceneObject& object);
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.Object());
}

/// A new interface object of no size, at the centre of `parent`.
RectTransform& CreateRect(std::string name, Transform* parent = nullptr);

}  // namespace engine
