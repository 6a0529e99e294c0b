#pragma once

#include <ranges>

namespace veyra {

/// Activates or deactivates the scene objects behind some handles, passing over those that have died.
void ShowObjects(const std::ranges::range auto& handles, bool isShown) {
    for (const auto& object : handles) {
        if (object) object->SetActive(isShown);
    }
}

}  // namespace veyra
