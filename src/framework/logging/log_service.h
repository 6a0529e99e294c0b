/*
 * Declares the logging interface and its console implementation. Warning and Error are thin
 * wrappers that call Log with their level, so a change to Log reaches them too, while coloured
 * text and exceptions have entry points of their own.
 */
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace kivo {

enum class LogLevel { LOG = 1, WARNING = 2, ERROR = 3, EXCEPTION = 4 };

class ILogService {
public:
    virtual ~ILogService() = default;

    /// Writes nothing at the level EXCEPTION.
    virtual void Log(std::string_view text, LogLevel logLevel = LogLevel::LOG) = 0;
    virtual void LogWithColor(std::string_view text, std::optional<engine::Color> color = {}) = 0;
    virtual void Warning(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
    // Takes what std::current_exception() gives inside a catch block, so the error arrives with
    // its own type.
    virtual void Exception(const std::exception_ptr& error) = 0;
    virtual void Exception(const std::exception_ptr& error, std::string_view text) = 0;
};

/// Writes to the engine's console.
class LogService final : public ILogService {
public:
    LogService();

    // A default argument follows the static type of the call, so this one must stay equal to the
    // interface's.
    void Log(std::string_view text, LogLevel logLevel = LogLevel::LOG) override;
    void LogWithColor(std::string_view text, std::optional<engine::Color> color = {}) override;
    void Warning(std::string_view text) override { Log(text, LogLevel::WARNING); }
    void Error(std::string_view text) override { Log(text, LogLevel::ERROR); }
    void Exception(const std::exception_ptr& error) override;
    void Exception(const std::exception_ptr& error, std::string_view text) override;

    DESCRIBE(LogService, (ILogService))
};

}  // namespace kivo
