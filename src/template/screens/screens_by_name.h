#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/core/type.h"

namespace kivo {
class IScreenManager;
}

// For screens that are named in data. Only a presenter class that is among the registered types has a name.
namespace veyra {

/// Null when there is none.
const engine::Type* FindPresenterType(std::string_view className);

/// Ends when the screen is open, and fails if there is no such presenter.
engine::Task<> OpenScreenByName(kivo::IScreenManager& screens, std::string className);

}  // namespace veyra
