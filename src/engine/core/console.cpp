/*
 * Passes log entries to the registered listeners and prints those at or above a threshold to
 * standard error. One mutex guards the listener list and the threshold, and keeps entries from
 * different threads apart.
 */
#include "engine/core/console.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/errors.h"

namespace engine {
namespace {

// Indexed by Severity, so the order must be that of its enumerators.
constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};

// The console belongs to the process, not to a run: it reports on runs starting and ending.
constinit std::mutex consoleMutex;
constinit std::vector<const ConsoleListener*> listeners;
constinit Severity threshold = Severity::Info;

}  // namespace

void Log(Severity severity, std::string_view message) {
    // Held while the listeners run. The mutex is not recursive, which is why a listener must not
    // log.
    const std::lock_guard lock(consoleMutex);
    for (const ConsoleListener* listener : listeners) listener->hear_(severity, message);
    if (severity < threshold) return;
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(severity)], static_cast<int>(message.size()),
                 message.data());
}

void LogInfo(std::string_view message) {
    Log(Severity::Info, message);
}

void LogWarning(std::string_view message) {
    Log(Severity::Warning, message);
}

void LogError(std::string_view message) {
    Log(Severity::Error, message);
}

void LogException(const std::exception_ptr& error) {
    Log(Severity::Exception, MessageOf(error));
}

void SetConsoleThreshold(Severity severity) {
    const std::lock_guard lock(consoleMutex);
    threshold = severity;
}

ConsoleListener::ConsoleListener(std::function<void(Severity, std::string_view)> hear)
    : hear_(std::move(hear)) {
    const std::lock_guard lock(consoleMutex);
    listeners.push_back(this);
}

ConsoleListener::~ConsoleListener() {
    // Waits for an entry being delivered on another thread, so hear_ is not destroyed in the
    // middle of a call.
    const std::lock_guard lock(consoleMutex);
    std::erase(listeners, this);
}

}  // namespace engine
