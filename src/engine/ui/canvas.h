#pragma once

#include <optional>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

/// The root of a tree of widgets. It makes its rectangle cover the screen, on the interface camera's plane.
class Canvas final : public Widget {
public:
    /// The screen that its content was laid out for.
    Vec2 referenceSize{540, 960};
    /// 0 keeps the reference width and 1 the reference height. Without it, the whole reference always fits.
    std::optional<float> match;
    /// One of the interface's sorting layers; a name that is none of them means the first.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// Screen pixels in one canvas unit.
    float ScaleFactor() const;

    void Influence(WidgetContext& context) const override;
    void Layout() override;

private:
    void OnCreate() override { Layout(); }
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Canvas, (Widget), referenceSize, match, sortingLayerName, sortingOrder)
};

/// Fades or switches off its object and all below it. At alpha 0 they cost nothing and catch nothing.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    /// Whether the controls below respond.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksRaycasts = true;

    void Influence(WidgetContext& context) const override;

private:
    DESCRIBE(CanvasGroup, (Widget), alpha, interactable, blocksRaycasts)
};

/// Lifts its object out of its place in the drawing order, and out of the masks above it.
class SortingOverride final : public Widget {
public:
    /// As on a canvas: compared with those of every canvas and override.
    std::string sortingLayerName = "Default";
    int sortingOrder = 1;

    void Influence(WidgetContext& context) const override;

private:
    DESCRIBE(SortingOverride, (Widget), sortingLayerName, sortingOrder)
};

/// Cuts off, for the eye and the pointer, whatever reaches out of its rectangle.
class Mask : public Widget {
public:
    void Influence(WidgetContext& context) const override;

private:
    DESCRIBE(Mask, (Widget))
};

}  // namespace engine
