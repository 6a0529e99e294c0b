/*
 * Sizes layout groups and places their children. Layout first fits the group to its content where
 * asked, then passes the room inside the padding to the subclass's Arrange. Measure serves both
 * steps: it gives the preferred size and the block to align.
 */
#include "engine/ui/layout_group.h"

namespace engine {

Vec2 LayoutGroup::PreferredSize() const {
    const Items items = CollectItems();
    return (items.empty() ? Vec2(0) : Measure(items)) + padding.Total();
}

void LayoutGroup::Layout() {
    RectTransform& rect = GetRect();
    if (fitWidth || fitHeight) {
        // Mixing by booleans picks per axis: the preferred size where the flag is set, the present
        // size elsewhere.
        rect.SetSize(glm::mix(rect.Size(), PreferredSize(), glm::bvec2(fitWidth, fitHeight)));
    }
    if (const Items items = CollectItems(); !items.empty()) Arrange(items, padding.Shrink(rect.LocalRect()));
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
    // Shares out the spare room: a size of 40 in 100 at align 0.5 starts at 30. An oversized item
    // has negative room to spare and sticks out by the same ratio.
    const Vec2 min = room.min + (room.Size() - size) * Vec2(align.x, align.y);
    return {min, min + size};
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && rect->Object().IsActive() && !rect->GetComponent<IgnoreLayout>()) items.push_back(rect);
    }
    return items;
}

Vec2 LinearLayout::Measure(const Items& items) const {
    const int across = 1 - axis_;
    Vec2 size;
    for (const RectTransform* item : items) {
        size[axis_] += item->Size()[axis_] + spacing;
        size[across] = std::max(size[across], item->Size()[across]);
    }
    // Each item added a gap, one too many: three of 20 with spacing 5 make 75, then 70. Callers
    // must not pass an empty list, which would end below zero.
    size[axis_] -= spacing;
    return size;
}

void LinearLayout::Arrange(const Items& items, const Rect& room) const {
    const int across = 1 - axis_;
    const Rect line = expand ? room : Aligned(Measure(items), room);
    // Three children in 100 with spacing 5 get 105 / 3 - 5 = 30 each, and 3 * 30 + 2 * 5 fills the
    // room.
    const float share = (room.Size()[axis_] + spacing) / static_cast<float>(items.size()) - spacing;
    float used = 0;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (expand) size[axis_] = share;
        if (stretch) size[across] = room.Size()[across];
        Vec2 min = Aligned(size, room).min;
        // Only the position across the line is kept from Aligned. Since y points up, a column
        // counts down from its top.
        min[axis_] = axis_ == 0 ? line.min.x + used : line.max.y - used - size.y;
        item->Place(min, size);
        used += size[axis_] + spacing;
    }
}

int GridLayout::ColumnCount() const {
    return columns > 0 ? columns
                       : CellsThatFit(GetRect().Size().x - padding.Total().x, cellSize.x, spacing.x);
}

Vec2 GridLayout::SizeOf(int columnCount, int rowCount) const {
    return Vec2(columnCount, rowCount) * (cellSize + spacing) - spacing;
}

Vec2 GridLayout::Measure(const Items& items) const {
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnCount();
    // Rounds the rows up: 7 items at 3 per row take (7 + 2) / 3 = 3 rows.
    return SizeOf(std::min(count, perRow), (count + perRow - 1) / perRow);
}

void GridLayout::Arrange(const Items& items, const Rect& room) const {
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnCount();
    const Rect block = Aligned(Measure(items), room);
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // With those 7 items the last row holds min(3, 7 - 6) = 1 cell, aligned within the block.
        const float left = Aligned(SizeOf(std::min(perRow, count - row * perRow), 1), block).min.x;
        const Vec2 firstCell(left, block.max.y - cellSize.y);
        items[index]->Place(firstCell + Vec2(index % perRow, -row) * (cellSize + spacing), cellSize);
    }
}

int CellsThatFit(float room, float cell, float spacing) {
    // The slack keeps an exact fit from being lost to rounding.
    constexpr float kSlack = 0.01f;
    return std::max(1, static_cast<int>((room + spacing + kSlack) / std::max(cell + spacing, 1.f)));
}

}  // namespace engine
