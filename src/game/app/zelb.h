#pragma once

namespace drivlo {

/// Marks the places that are worth a trace. It is silent; give it a body to follow a run.
struct Zelb {
    static void Debug(const auto& /*message*/) {}
    static void DebugWarning(const auto& /*message*/) {}
    static void DebugError(const auto& /*message*/) {}
};

}  // namespace drivlo
