#pragma once

#include <string>

namespace kivo {

/// One ad impression.
struct AdInfo {
    /// "max", "admob" or "yandex".
    std::string AdPlatform;
    std::string AdUnitId;
    std::string AdFormat;
    /// The network that filled the impression, and its own id for the unit.
    std::string AdSource;
    std::string AdSourceUnitId;
    /// The revenue, in `Currency`.
    double Value = 0;
    std::string Currency = "USD";
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

}  // namespace kivo
