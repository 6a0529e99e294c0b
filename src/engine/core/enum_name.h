#pragma once

#include <boost/describe/enum_to_string.hpp>

namespace engine {

/// The name of a value of a described enumeration, or "?" if it has none.
template <class Enum>
const char* EnumName(Enum value) {
    return boost::describe::enum_to_string(value, "?");
}

}  // namespace engine
