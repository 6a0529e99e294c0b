#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {
class KivoConfig;
}

namespace veyra {

/// Turns a localization key into a notification's text.
class NotificationMappingHelper final : public engine::Owner {
public:
    explicit NotificationMappingHelper(const kivo::KivoConfig& config) : config_(config) {}

    /// The localized text, with every "{placeholder}" filled in.
    engine::Task<std::string> GetFormatString(std::string input);
    /// `id` is a name, with or without its braces. Any that has no replacement gives the product's name.
    std::string GetReplacement(std::string id) const;
    const std::string& ProductName() const;

    std::map<std::string, std::string> ReplacementCustoms;

private:
    const kivo::KivoConfig& config_;

    DESCRIBE(NotificationMappingHelper, ())
};

}  // namespace veyra
