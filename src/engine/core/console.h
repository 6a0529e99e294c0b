#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

// The console is the process's standard error. Any thread may write to it.
void Log(Severity severity, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception_ptr& error);

/// Entries below `severity` still reach the listeners but are not printed.
void SetConsoleThreshold(Severity severity);

/// Hears every entry for as long as it exists. `hear` runs on the thread that logs and must not log itself.
class ConsoleListener {
public:
    explicit ConsoleListener(std::function<void(Severity, std::string_view)> hear);
    ~ConsoleListener();
    ConsoleListener(const ConsoleListener&) = delete;
    ConsoleListener& operator=(const ConsoleListener&) = delete;

private:
    friend void Log(Severity severity, std::string_view message);

    std::function<void(Severity, std::string_view)> hear_;
};

/// Runs `action`; an exception is logged and goes no further.
template <class Action>
void LogFailureOf(Action&& action) {
    try {
        action();
    } catch (...) {
        LogException(std::current_exception());
    }
}

}  // namespace engine
