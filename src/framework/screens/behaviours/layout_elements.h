#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace kivo {

/// Sizes its own rectangle after something else, within limits, in every layout pass.
class FittingLayoutElement : public engine::Widget {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    engine::Vec2 minValue;
    /// 0 or less means no limit.
    engine::Vec2 maxValue;

    void Layout() final;

private:
    virtual bool IsValid() const = 0;
    virtual engine::Vec2 WantedSize() const = 0;

    DESCRIBE(FittingLayoutElement, (Widget), fitWidth, fitHeight, minValue, maxValue)
};

/// Grows by as much as `targetRectTransform` falls short of what the layout group `target` needs.
class FollowLayoutElementPreferredSize final : public FittingLayoutElement {
public:
    engine::Handle<engine::LayoutGroup> target;
    engine::Handle<engine::RectTransform> targetRectTransform;

private:
    bool IsValid() const override { return target && targetRectTransform; }
    engine::Vec2 WantedSize() const override;

    DESCRIBE(FollowLayoutElementPreferredSize, (FittingLayoutElement), target, targetRectTransform)
};

/// Takes the size of a label's text.
class TextLayoutElement final : public FittingLayoutElement {
public:
    engine::Handle<engine::Text> text;

private:
    bool IsValid() const override { return static_cast<bool>(text); }
    engine::Vec2 WantedSize() const override { return text->PreferredSize(); }

    DESCRIBE(TextLayoutElement, (FittingLayoutElement), text)
};

/// Draws nothing, but catches the pointer.
class NonDrawingGraphic final : public engine::Graphic {
    DESCRIBE(NonDrawingGraphic, (Graphic))
};

}  // namespace kivo
