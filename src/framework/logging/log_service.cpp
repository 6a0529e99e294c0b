/*
 * Routes messages to the engine console by level, with variants that add a colour tag or report an
 * exception.
 */
#include "framework/logging/log_service.h"

#include "engine/core/console.h"
#include "engine/core/errors.h"

namespace kivo {

LogService::LogService() {
    engine::LogInfo("--Init Log service!--");
}

// EXCEPTION prints nothing here, since the text alone carries no exception object; a value outside
// the enum falls past the switch and throws.
void LogService::Log(std::string_view text, LogLevel logLevel) {
    switch (logLevel) {
        case LogLevel::LOG: return engine::LogInfo(text);
        case LogLevel::WARNING: return engine::LogWarning(text);
        case LogLevel::ERROR: return engine::LogError(text);
        case LogLevel::EXCEPTION: return;
    }
    throw engine::OutOfRangeError("logLevel is out of range: {}", static_cast<int>(logLevel));
}

void LogService::LogWithColor(std::string_view text, std::optional<engine::Color> color) {
    const engine::Color shown = color.value_or(engine::Color{});
    // Channels are expected in 0 to 1 and the fraction is cut off: 0.5 gives 127, printed as 7F. A
    // value above 1 could need three digits and spoil the tag.
    const auto byte = [](float channel) { return static_cast<int>(channel * 255); };
    Log(fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(shown.r), byte(shown.g), byte(shown.b),
                    text));
}

void LogService::Exception(const std::exception_ptr& error) {
    engine::LogException(error);
}

void LogService::Exception(const std::exception_ptr& error, std::string_view text) {
    // The text goes first so that it introduces the exception logged after it.
    Error(text);
    Exception(error);
}

}  // namespace kivo
