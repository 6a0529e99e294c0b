#pragma once

#include <string>

#include "engine/core/task.h"

namespace veyra::LocalizationHelper {

/// The game ships in one language, in which every entry is its own key.
inline engine::Task<std::string> GetLocalizationString([[maybe_unused]] const std::string& tableName,
                                                       std::string entryKey) {
    return engine::FromResult(std::move(entryKey));
}

}  // namespace veyra::LocalizationHelper
