/*
 * Copies the configured build text into a label at start, then switches the label's object off.
 */
#include "framework/application/game_version.h"

#include "engine/ui/text.h"
#include "framework/application/build_info.h"

namespace kivo {

std::string_view GameVersion::FullInfo() {
    return kBuildInfo;
}

void GameInfoComponent::OnStart() {
    RequireComponent<engine::Text>().text = GameVersion::FullInfo();
    Object().SetActive(false);
}

}  // namespace kivo
