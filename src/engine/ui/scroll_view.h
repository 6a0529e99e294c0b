#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// A window on something longer, moved by dragging, flinging and the wheel, on unscaled time. Its own
/// rectangle is the viewport. While everything fits it leaves the pointer to the scrollers above it.
class Scroller : public Mask, public IDragHandler, public IWheelHandler {
public:
    bool horizontal = false;

    /// Canvas units from the content's start (its top, or its left) to the viewport's.
    double Offset() const { return offset_; }
    double MaxOffset() const;
    /// Stops any motion. Clamped to the content.
    void SetOffset(double offset);
    /// 0 at the bottom, or the left, and 1 at the other end.
    double NormalizedPosition() const;
    void SetNormalizedPosition(double position);
    /// Eases in and out. A drag interrupts it.
    void GlideTo(double offset, float seconds);
    void StopScrolling();

    bool CatchesPointer() const override { return true; }
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { grip_.reset(); }
    bool AcceptsWheel() const override { return MaxOffset() > 0; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

    int Axis() const { return horizontal ? 0 : 1; }
    float ViewportLength() const { return GetRect().Size()[Axis()]; }
    /// Brings the offset back within content that has shrunk.
    void ClampOffset();
    virtual double ContentLength() const = 0;
    /// Brings the content into line with Offset().
    virtual void ShowContent() = 0;

private:
    struct Glide {
        double from = 0;
        double to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    double Clamped(double offset) const { return std::clamp(offset, 0.0, MaxOffset()); }
    /// The pointer's place along the axis, growing the way the offset does.
    double Along(const PointerEvent& event) const;
    void AdvanceGlide(float seconds);
    void Coast(float seconds);

    double offset_ = 0;
    double previousOffset_ = 0;
    double velocity_ = 0;
    /// During a drag: the offset less the pointer's place.
    std::optional<double> grip_;
    std::optional<Glide> glide_;

    DESCRIBE(Scroller, (Mask), horizontal)
};

/// Scrolls one child, usually a layout group that fits its content.
class ScrollView final : public Scroller {
public:
    Handle<RectTransform> content;

    void Layout() override { ShowContent(); }

private:
    double ContentLength() const override { return content->Size()[Axis()]; }
    void ShowContent() override;

    DESCRIBE(ScrollView, (Scroller), content)
};

}  // namespace engine
