#pragma once

#include <string>

namespace veyra {
class VeyraAdServiceWrapper;
}

// Small steps that the screens of both modes share.

namespace drivlo {

std::string LevelCaption(int level);

/// Shows the standard banner, from the mediation network whatever else is configured.
void ShowMediationBanner(veyra::VeyraAdServiceWrapper& adService);

}  // namespace drivlo
