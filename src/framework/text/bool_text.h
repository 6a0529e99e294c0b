#pragma once

namespace kivo {

/// A truth value as logs and reports spell it.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace kivo
