#pragma once

#include <deque>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// One item view of a RecyclingView, and the item it shows.
struct ViewsHolder {
    Handle<RectTransform> root;
    /// A spare view keeps the index it showed last.
    int itemIndex = -1;
};

/// Scrolls through any number of items with only as many views as it takes to fill the viewport. The views
/// are its children. Every operation binds the visible items before it returns, unless it is called from a
/// binding: then they follow within the frame.
class RecyclingView : public Scroller {
public:
    /// Its rectangle gives the size of an item.
    Asset<ObjectTemplate> itemTemplate;
    Vec2 spacing;
    Edges padding;
    /// Centres content that is shorter than the viewport.
    bool centered = false;
    /// Raised by the default UpdateViewsHolder.
    Event<const ViewsHolder&> onBind;

    /// True once the object has been active.
    bool IsInitialized() const { return isInitialized_; }
    bool IsBinding() const { return isBinding_; }
    int ItemCount() const { return itemCount_; }

    /// Replaces the items, and forgets their sizes. It stays as near to where it was scrolled as it can.
    void ResetItems(int count);
    /// Binds each visible view to its item again.
    void Refresh();
    /// Null unless that item is visible.
    const ViewsHolder* HolderAt(int itemIndex) const;

    /// Brings an item to the start of the viewport, or as near as the ends allow. Any index will do.
    void ScrollTo(int itemIndex) { SetOffset(OffsetOf(itemIndex)); }
    void SmoothScrollTo(int itemIndex, float seconds) { GlideTo(OffsetOf(itemIndex), seconds); }

protected:
    void OnCreate() override { isInitialized_ = true; }

    /// Makes a view, as a child of this object, that can show the item.
    virtual SceneObject& CreateItemView(int itemIndex);
    /// Shows the holder's item in its view, which is active and in place.
    virtual void UpdateViewsHolder(const ViewsHolder& holder) { onBind(holder); }
    /// Whether a spare view can show the item.
    virtual bool IsRecyclable(const ViewsHolder&, [[maybe_unused]] int itemIndex) const { return true; }
    /// The template's; zero if there is none.
    virtual Vec2 DefaultItemSize() const;

    // A line is a row, or a column where it scrolls horizontally.
    virtual int ItemsPerLine() const = 0;
    virtual float ItemBreadth() const = 0;
    /// How many places of its line an item takes.
    virtual int SpanOf([[maybe_unused]] int itemIndex) const { return 1; }
    /// The viewport's size across the lines, within the padding.
    float Breadth() const;
    void SetLineLength(int line, float length);

private:
    struct Slot {
        ViewsHolder holder;
        /// False while it is spare.
        bool isPlaced = false;
        bool isBound = false;
    };

    double ContentLength() const override;
    void ShowContent() override;

    /// Where each line starts, from the first one's start, and where one more would.
    const std::vector<double>& LineStarts() const;
    /// The first index, and the one after the last.
    std::pair<int, int> VisibleItems() const;
    double OffsetOf(int itemIndex) const;
    /// From the viewport's start to the first line's.
    double Lead() const;
    Slot& SlotFor(int itemIndex);
    void Place(const ViewsHolder& holder) const;

    int itemCount_ = 0;
    bool isInitialized_ = false;
    bool isBinding_ = false;
    /// A deque, so that holders stay where they are.
    std::deque<Slot> slots_;
    std::vector<std::optional<float>> lineLengths_;
    mutable std::vector<double> lineStarts_;

    DESCRIBE(RecyclingView, (Scroller), itemTemplate, spacing, padding, centered)
};

/// One item a line, as broad as the viewport.
class RecyclingList : public RecyclingView {
public:
    /// Gives one item its own height, or width in a horizontal list, from the next late update on.
    void SetItemSize(int itemIndex, float size) { SetLineLength(itemIndex, size); }

private:
    int ItemsPerLine() const override { return 1; }
    float ItemBreadth() const override { return Breadth(); }

    DESCRIBE(RecyclingList, (RecyclingView))
};

/// Lines of cells of the template's size, centred in the viewport.
class RecyclingGrid : public RecyclingView {
public:
    /// Cells in a line; 0 for as many as fit.
    int columns = 0;
    /// The last cell stretches over the rest of its line.
    bool lastFillsLine = false;

private:
    int ItemsPerLine() const override;
    float ItemBreadth() const override { return DefaultItemSize()[1 - Axis()]; }
    int SpanOf(int itemIndex) const override;

    DESCRIBE(RecyclingGrid, (RecyclingView), columns, lastFillsLine)
};

}  // namespace engine
