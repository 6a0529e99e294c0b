#pragma once

#include <string>

#include "engine/core/describe.h"

namespace veyra {

/// The answer of a world-time service.
struct WorldTimeResponse {
    std::string datetime;
    std::string utc_datetime;

    DESCRIBE(WorldTimeResponse, (), datetime, utc_datetime)
};

}  // namespace veyra
