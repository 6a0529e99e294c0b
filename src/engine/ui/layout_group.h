#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Places its active children, in order. They keep their own sizes unless a member says otherwise.
class LayoutGroup : public Widget {
public:
    Edges padding;
    /// Where the children sit when there is room to spare.
    Alignment align;
    /// Whether the group takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;

    /// The size of its content, with the padding.
    Vec2 PreferredSize() const;
    void Layout() override;

protected:
    using Items = std::vector<RectTransform*>;

    virtual Vec2 Measure(const Items& items) const = 0;
    virtual void Arrange(const Items& items, const Rect& room) const = 0;
    /// A rectangle of that size, aligned in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;

private:
    Items CollectItems() const;

    DESCRIBE(LayoutGroup, (Widget), padding, align, fitWidth, fitHeight)
};

/// Children in one line.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// The children share the line's length equally.
    bool expand = false;
    /// The children fill the line's breadth.
    bool stretch = false;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    Vec2 Measure(const Items& items) const override;
    void Arrange(const Items& items, const Rect& room) const override;

    int axis_;

    DESCRIBE(LinearLayout, (LayoutGroup), spacing, expand, stretch)
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}

private:
    DESCRIBE(HorizontalLayout, (LinearLayout))
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}

private:
    DESCRIBE(VerticalLayout, (LinearLayout))
};

/// Rows of equal cells. A short last row is aligned like the whole.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

private:
    int ColumnCount() const;
    Vec2 SizeOf(int columnCount, int rowCount) const;
    Vec2 Measure(const Items& items) const override;
    void Arrange(const Items& items, const Rect& room) const override;

    DESCRIBE(GridLayout, (LayoutGroup), cellSize, spacing, columns)
};

/// Keeps its object out of its parent's layout group.
class IgnoreLayout final : public Component {
    DESCRIBE(IgnoreLayout, (Component))
};

/// How many cells fit side by side in `room`; at least one.
int CellsThatFit(float room, float cell, float spacing);

}  // namespace engine
