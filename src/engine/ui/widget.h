#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class UiPainter;

/// What the objects above a widget, and its own, decide about it.
struct WidgetContext {
    /// Screen pixels in one unit of its canvas.
    float pixelsPerUnit = 1;
    float alpha = 1;
    /// In world space.
    Rect clip;
    /// Its place in the interface's sorting layers. Higher layers, and then higher orders within a layer,
    /// are drawn later and get the pointer first.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool blocksPointer = true;
    bool isGrayscale = false;
    /// World points are drawn at `point * zoom + shift`. Neither layout nor the hit test sees it.
    float zoom = 1;
    Vec2 shift;

    void ZoomAbout(Vec2 worldPoint, float factor) {
        shift += worldPoint * (1 - factor) * zoom;
        zoom *= factor;
    }
};

/// A component of the interface. It takes effect while it runs below a Canvas; siblings are drawn in order,
/// each over the last and over its parent.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return RectOf(*this); }

    /// Changes the context of its own object and of all below it.
    virtual void Influence(WidgetContext&) const {}
    /// Sizes its own object or places the children. Runs each frame, before the children's turn and after it.
    virtual void Layout() {}
    virtual void Draw(UiPainter&) const {}
    /// Whether the pointer stops at its rectangle.
    virtual bool CatchesPointer() const { return false; }

protected:
    /// Makes a missing RectTransform a fault of the file.
    void OnLoaded() override { GetRect(); }

private:
    DESCRIBE(Widget, (Component))
};

/// A widget with something to show.
class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;

    bool CatchesPointer() const override { return raycastTarget; }

private:
    DESCRIBE(Graphic, (Widget), color, raycastTarget)
};

/// Recolours, corner by corner, whatever the graphics on its object draw.
class MeshEffect : public Component {
public:
    /// `position` is in the object's own space.
    virtual Color ModifyColor(Vec2 position, Color color) const = 0;

private:
    DESCRIBE(MeshEffect, (Component))
};

/// Catches the pointer without showing anything.
class HitArea : public Widget {
public:
    bool CatchesPointer() const override { return true; }

private:
    DESCRIBE(HitArea, (Widget))
};

}  // namespace engine
