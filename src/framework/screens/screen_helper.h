#pragma once

#include <string>
#include <string_view>

#include "engine/core/type_id.h"

namespace kivo {

struct ScreenHelper {
    /// The current scene's name, "/", and the view's class name.
    template <class TView>
    static std::string GetScreenId() {
        return GetScreenId(engine::TypeId::Of<TView>().Name());
    }
    static std::string GetScreenId(std::string_view viewTypeName);
};

}  // namespace kivo
