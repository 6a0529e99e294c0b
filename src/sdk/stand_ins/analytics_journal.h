#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/json.h"

namespace sdk {

/// `analytics.jsonl` in the data folder: a line for each call that reaches an analytics stand-in.
class AnalyticsJournal {
public:
    /// A file that grows beyond this many bytes loses its older half.
    static constexpr std::uintmax_t kLargestSize = 1 << 20;

    /// A file that cannot be written gets one warning, and the game goes on without it.
    void Write(std::string_view service, std::string_view name, const engine::Json& parameters);

private:
    void DropOlderHalf();

    std::filesystem::path path_;
    std::ofstream file_;
};

}  // namespace sdk
