#pragma once

#include <string>

namespace kivo {

/// A class marker that gives a request class its route.
struct HttpRequestDefinitionAttribute {
    std::string Route;
};

}  // namespace kivo
