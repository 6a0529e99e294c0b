#pragma once

namespace sdk {

/// Puts a local stand-in behind every client interface, for this run. Call it before any scope is built.
void InstallStandIns();

}  // namespace sdk
