/*
 * Lists the anchors an overlay can take, numbered as the client's own.
 */
#pragma once

namespace kivo {

enum class AdViewPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace kivo
