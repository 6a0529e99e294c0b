/*
 * Describes what the game needs from Firebase: sending analytics, and reading remote values. The
 * analytics calls return nothing, so a caller gets no word of their outcome. The remote values
 * take several steps: a Fetch task brings them in, Info describes how that went, and Activate must
 * follow before GetValue gives the fetched values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace sdk {

class IFirebaseAnalyticsClient {
public:
    // The value keeps its type, so the number 3 and the text "3" stay different to whoever
    // receives them.
    struct Parameter {
        using Value = std::variant<std::int64_t, double, std::string>;

        std::string name;
        Value value;
    };

    virtual ~IFirebaseAnalyticsClient() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };
DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther)

enum class LastFetchStatus { Success, Failure, Pending };
DESCRIBE_ENUM(LastFetchStatus, Success, Failure, Pending)

enum class FetchFailureReason { Invalid, Throttled, Error };

// The defaults read as a fetch that is still pending. The failure reason means something only when
// the status is Failure.
struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime fetchTime;
    engine::DateTime throttledEndTime;
};

/// The Remote Config of the default Firebase app.
class IFirebaseRemoteConfigClient {
public:
    virtual ~IFirebaseRemoteConfigClient() = default;

    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// May fail or be cancelled. Info tells more once it has ended.
    virtual engine::Task<> Fetch(engine::TimeSpan cacheExpiration) = 0;
    virtual FetchInfo Info() const = 0;
    /// Makes the fetched values the ones that GetValue gives.
    virtual engine::Task<> Activate() = 0;
    // The optional lets a caller tell a key without a value from one whose value is empty text.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

}  // namespace sdk
