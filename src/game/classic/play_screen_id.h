#pragma once

#include <string>

#include "framework/screens/screen_helper.h"

namespace drivlo {

/// The screen under which the car drives, and on which the end of a level is shown.
inline std::string PlayScreenId() {
    return kivo::ScreenHelper::GetScreenId("VeyraGameplayScreen");
}

}  // namespace drivlo
