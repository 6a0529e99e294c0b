#pragma once

namespace kivo::GCUtils {

/// Hands freed memory back to the system. Worth its moment after a large load, not during play.
void ForceGCWithLOH();

}  // namespace kivo::GCUtils
