#pragma once

namespace sdk {

/// Puts a local stand-in behind every client interface, for this run. Call it before any scope is built.
/// None touches the network. Tests steer them through the Script of stand_ins/script.h.
void InstallStandIns();

}  // namespace sdk
