#pragma once

#include <optional>
#include <string>

#include "services/analytics/analytic_value.h"
#include "services/analytics/any_event.h"

namespace kivo {

/// Sent under its name as it stands, with its properties as the parameters.
struct CustomEvent : IEvent {
    std::string EventName;
    /// Some trackers drop an event that has none, as opposed to an empty table.
    std::optional<AnalyticValues> EventProperties;

    DESCRIBE(CustomEvent, (IEvent))
};

struct GameLaunched : IEvent {
    std::string InstallId;
    bool FirstLaunch = false;

    DESCRIBE(GameLaunched, (IEvent), InstallId, FirstLaunch)
};

struct SessionStarted : GameLaunched {
    DESCRIBE(SessionStarted, (GameLaunched))
};

struct LocationChange : IEvent {
    std::optional<std::string> LocationNext;
    std::optional<std::string> LocationPrev;

    DESCRIBE(LocationChange, (IEvent), LocationNext, LocationPrev)
};

/// One paid impression.
struct AdsRevenueEvent : IEvent {
    /// One of the source ids of AdRevenueConstants.
    std::string AdsRevenueSourceId;
    std::string AdNetwork;
    std::string AdUnit;
    std::string AdFormat;
    /// Each network tells only some of these two.
    std::optional<std::string> NetworkPlacement;
    std::optional<std::string> Placement;
    std::string Currency = "USD";
    double Revenue = 0;

    DESCRIBE(AdsRevenueEvent, (IEvent), AdsRevenueSourceId, AdNetwork, AdUnit, AdFormat, NetworkPlacement,
             Placement, Currency, Revenue)
};

struct FocusIn : IEvent {};
struct FocusOut : IEvent {};
struct Heartbeat : IEvent {};
struct BannerShown : IEvent {};
struct CreditUpdated : IEvent {};
struct GamePlaySessionStarted : IEvent {};
struct GameQuited : IEvent {};
struct GameStarted : IEvent {};
struct ItemReceived : IEvent {};
struct LevelUp : IEvent {};
struct PopupShown : IEvent {};
struct LoginCompleted : IEvent {};
struct LogoutCompleted : IEvent {};

struct ServiceStatus : IEvent {
    std::string ServiceName;

    DESCRIBE(ServiceStatus, (IEvent), ServiceName)
};

struct ServiceWillInit : ServiceStatus {
    DESCRIBE(ServiceWillInit, (ServiceStatus))
};

struct ServiceDidInit : ServiceStatus {
    DESCRIBE(ServiceDidInit, (ServiceStatus))
};

struct ServiceFailedInit : ServiceStatus {
    std::string Error;

    DESCRIBE(ServiceFailedInit, (ServiceStatus), Error)
};

}  // namespace kivo
