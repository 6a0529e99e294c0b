#pragma once

namespace drivlo {

/// Brings the game up in an engine that has its own types, its content and its data folder: the root scope,
/// over the local stand-ins for the outside services, and the first scene.
void StartGame();

}  // namespace drivlo
