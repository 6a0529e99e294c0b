#include "framework/screens/behaviours/layout_elements.h"

#include <algorithm>

namespace kivo {

void FittingLayoutElement::Layout() {
    if (!IsValid()) return;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? fitWidth : fitHeight)) continue;
        // Asked afresh for each axis: a new width wraps a text to a new height.
        const float wanted = WantedSize()[axis];
        engine::Vec2 size = GetRect().Size();
        size[axis] = std::max(minValue[axis], maxValue[axis] > 0 ? std::min(wanted, maxValue[axis]) : wanted);
        GetRect().SetSize(size);
    }
}

engine::Vec2 FollowLayoutElementPreferredSize::WantedSize() const {
    return GetRect().SizeDelta() + target->PreferredSize() - targetRectTransform->Size();
}

}  // namespace kivo
