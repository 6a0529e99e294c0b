/*
 * Poses a pointing hand by setting its size, the picture's distance and tilt, and the turn that
 * brings it to the anchor's side.
 */
#include "template/highlight/highlight_hand.h"

#include <algorithm>
#include <array>

namespace veyra {
namespace {

float AngleOf(std::string_view anchor) {
    constexpr std::array<std::string_view, 8> kClockwise{"Bottom", "BottomLeft", "Left",  "TopLeft",
                                                         "Top",    "TopRight",   "Right", "BottomRight"};
    const auto found = std::ranges::find(kClockwise, anchor);
    // An eighth of a turn clockwise per step, hence the minus: "Left" has index 2 and gives -90.
    return found == kClockwise.end() ? 0 : -45.f * static_cast<float>(found - kClockwise.begin());
}

}  // namespace

void HighlightHand::Strike(const HandPose& pose) {
    engine::RectOf(*this).SetSizeDelta(pose.size);
    iconHand->SetAnchoredPosition({0, pose.radius});
    iconHand->SetLocalEulerAngles(pose.rotation);
    rotateHand->SetLocalEulerAngles({0, 0, AngleOf(pose.anchor)});
}

}  // namespace veyra
