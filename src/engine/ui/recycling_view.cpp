/*
 * Shows a long run of items through a small pool of views that pass from item to item.
 * ShowContent() finds the visible indices from the line starts and the scroll offset, gives each a
 * slot, places its view, binds it if needed, and then hides the spares. Line starts are computed
 * on demand and cached until the items or a line's length change. The grid adds how many items
 * share a line and how far the last one stretches.
 */
#include "engine/ui/recycling_view.h"

#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// Holds a flag up until the scope ends, however it does.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

void RecyclingView::ResetItems(int count) {
    if (count < 0) throw OutOfRangeError("A list cannot have {} items", count);
    itemCount_ = count;
    lineLengths_.clear();
    lineStarts_.clear();
    // The new item at an index may need another kind of view.
    for (Slot& slot : slots_) slot.isBound = slot.isPlaced = false;
    // Must follow the clearing above, because the limit is computed from the new lines.
    ClampOffset();
    ShowContent();
}

void RecyclingView::Refresh() {
    // The slots stay placed, so each item keeps its view and is merely bound again.
    for (Slot& slot : slots_) slot.isBound = false;
    ShowContent();
}

const ViewsHolder* RecyclingView::HolderAt(int itemIndex) const {
    for (const Slot& slot : slots_) {
        if (slot.isPlaced && slot.holder.itemIndex == itemIndex) return &slot.holder;
    }
    return nullptr;
}

SceneObject& RecyclingView::CreateItemView(int) {
    return Instantiate(*itemTemplate, {.parent = &GetTransform()});
}

Vec2 RecyclingView::DefaultItemSize() const {
    return itemTemplate ? RectOf(itemTemplate->Root()).Size() : Vec2(0);
}

float RecyclingView::Breadth() const {
    return (GetRect().Size() - padding.Total())[1 - Axis()];
}

void RecyclingView::SetLineLength(int line, float length) {
    if (line < 0 || line >= itemCount_) throw OutOfRangeError("There is no item {}", line);
    // Lines without a length of their own stay empty here and take the usual one.
    lineLengths_.resize(itemCount_);
    lineLengths_[line] = length;
    lineStarts_.clear();
}

double RecyclingView::ContentLength() const {
    // The last start includes a spacing that nothing follows: three lines of 50 with spacing 10
    // end at 180, but are 170 long before padding.
    return itemCount_ == 0 ? 0 : LineStarts().back() - spacing[Axis()] + padding.Total()[Axis()];
}

void RecyclingView::ShowContent() {
    // A binding that scrolls, resets or refreshes ends up here again. The nested call does
    // nothing, and the next LateUpdate() catches up.
    if (isBinding_) return;
    const RaisedFlag binding(isBinding_);

    const auto [first, end] = VisibleItems();
    // Slots are released before any is claimed, so a view leaving at one end can serve an item
    // entering at the other.
    for (Slot& slot : slots_) {
        if (slot.holder.itemIndex < first || slot.holder.itemIndex >= end) slot.isPlaced = false;
    }
    // A binding may reset the items, so the count is read afresh.
    for (int index = first; index < std::min(end, itemCount_); ++index) {
        Slot& slot = SlotFor(index);
        Place(slot.holder);
        slot.holder.root->Object().SetActive(true);
        // The flag goes up before the binding runs, so a Refresh() from within it can lower the
        // flag again and is not lost.
        if (!std::exchange(slot.isBound, true)) UpdateViewsHolder(slot.holder);
    }
    // Hiding comes last, so a view that is reused at once is not switched off and on.
    for (Slot& slot : slots_) {
        if (!slot.isPlaced) slot.holder.root->Object().SetActive(false);
    }
}

std::pair<int, int> RecyclingView::VisibleItems() const {
    const std::vector<double>& starts = LineStarts();
    const auto firstLine = std::ranges::upper_bound(starts, -Lead()) - starts.begin() - 1;
    const auto endLine = std::ranges::lower_bound(starts, ViewportLength() - Lead()) - starts.begin();
    return {std::max(0, static_cast<int>(firstLine)) * ItemsPerLine(),
            std::min(itemCount_, static_cast<int>(endLine) * ItemsPerLine())};
}

const std::vector<double>& RecyclingView::LineStarts() const {
    const std::size_t lineCount = (itemCount_ + ItemsPerLine() - 1) / ItemsPerLine();
    // Only the number of lines is compared, so whoever changes a length must clear the cache.
    if (lineStarts_.size() == lineCount + 1) return lineStarts_;
    const float usual = DefaultItemSize()[Axis()];
    lineStarts_.assign(1, 0);
    for (std::size_t line = 0; line < lineCount; ++line) {
        const float length = lineLengths_.empty() ? usual : lineLengths_[line].value_or(usual);
        lineStarts_.push_back(lineStarts_.back() + length + spacing[Axis()]);
    }
    return lineStarts_;
}

double RecyclingView::OffsetOf(int itemIndex) const {
    return LineStarts()[std::clamp(itemIndex, 0, itemCount_) / ItemsPerLine()];
}

double RecyclingView::Lead() const {
    const double spare = centered ? std::max(0.0, ViewportLength() - ContentLength()) : 0;
    return (horizontal ? padding.left : padding.top) + spare / 2 - Offset();
}

RecyclingView::Slot& RecyclingView::SlotFor(int itemIndex) {
    // An item keeps the view it has, and its binding. Otherwise the first suitable spare is taken,
    // and a new view is made only when there is none.
    Slot* spare = nullptr;
    for (Slot& slot : slots_) {
        if (slot.isPlaced && slot.holder.itemIndex == itemIndex) return slot;
        if (!spare && !slot.isPlaced && IsRecyclable(slot.holder, itemIndex)) spare = &slot;
    }
    if (!spare) spare = &slots_.emplace_back(ViewsHolder{RectOf(CreateItemView(itemIndex))});
    spare->holder.itemIndex = itemIndex;
    spare->isPlaced = true;
    spare->isBound = false;
    return *spare;
}

// Views are placed against the viewport, not on one long panel: floats are too coarse thousands of rows down.
void RecyclingView::Place(const ViewsHolder& holder) const {
    const int across = 1 - Axis();
    const int perLine = ItemsPerLine();
    const int line = holder.itemIndex / perLine;
    const std::vector<double>& starts = LineStarts();

    Vec2 size;
    // The distance between starts includes the spacing, which is not part of the view.
    size[Axis()] = static_cast<float>(starts[line + 1] - starts[line]) - spacing[Axis()];
    size[across] = ItemBreadth();

    const float pitch = size[across] + spacing[across];
    // Centres the cells: with a breadth of 320 and three cells of 100 spaced by 5, the pitch is
    // 105 and the margin (320 + 5 - 315) / 2 = 5.
    const float margin = (Breadth() + spacing[across] - pitch * static_cast<float>(perLine)) / 2;
    Vec2 fromTopLeft(padding.left, padding.top);
    // Two large doubles nearly cancel here; narrowing either one first would lose the precision.
    fromTopLeft[Axis()] = static_cast<float>(Lead() + starts[line]);
    fromTopLeft[across] += margin + pitch * static_cast<float>(holder.itemIndex % perLine);
    size[across] += pitch * static_cast<float>(SpanOf(holder.itemIndex) - 1);

    const Rect viewport = GetRect().LocalRect();
    // Place() wants the bottom left corner with y up, so the distance from the top and the height
    // are both subtracted.
    holder.root->Place({viewport.min.x + fromTopLeft.x, viewport.max.y - fromTopLeft.y - size.y}, size);
}

int RecyclingGrid::SpanOf(int itemIndex) const {
    // With three to a line, a last item of index 7 sits in column 1 and spans 3 - 1 = 2 places.
    return lastFillsLine && itemIndex == ItemCount() - 1 ? ItemsPerLine() - itemIndex % ItemsPerLine() : 1;
}

int RecyclingGrid::ItemsPerLine() const {
    return columns > 0 ? columns : CellsThatFit(Breadth(), ItemBreadth(), spacing[1 - Axis()]);
}

}  // namespace engine
