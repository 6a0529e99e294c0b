/*
 * Queues tracked events and fires them one by one on the signal bus, each with the user properties
 * changed since the last. Until Start has run, Track only fills the queue; Start adds the launch
 * event, fills in the device and install properties and then empties it. The user id goes by a
 * signal of its own, outside the queue.
 */
#include "services/analytics/analytic_services.h"

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "framework/signals/signal_bus.h"
#include "framework/time/date_time_extensions.h"
#include "services/analytics/analytic_signals.h"
#include "services/analytics/device_info.h"

namespace kivo {
namespace {

using Properties = kivo::UserProperties;

/// There is no store on this platform to tell us how the game got here.
constexpr const char* kInstallMode = "unknown";

}  // namespace

void AnalyticServices::Start() {
    if (isStarted_) return;
    // Only queued at this point, behind whatever was tracked earlier. If A was tracked before
    // Start, A goes out first and carries the device properties, and GameLaunched follows.
    // InstallId also stores the install date on a first run, which SetInstallDateProperties reads
    // below.
    Track(GameLaunched{.InstallId = deviceInfo_.InstallId(), .FirstLaunch = deviceInfo_.IsFirstLaunch()});
    // Has to come before SetDeviceProperties, which copies the fields of deviceInfo_.
    deviceInfo_.ScrapeDeviceData();
    SetDeviceProperties();
    SetInstallDateProperties();
    userProperties_.PropertyChanged.Add({this, &AnalyticServices::OnPropertyChanged});
    isStarted_ = true;
    SendWaiting();
}

void AnalyticServices::Track(AnyEvent trackedEvent) {
    if (!trackedEvent) return;
    waiting_.push_back(std::move(trackedEvent));
    if (isStarted_) SendWaiting();
}

// The exchange sets the flag and tells whether it was set already. If a listener tracks B while A
// is being delivered, the nested call returns at once and the loop already running sends B after
// A.
void AnalyticServices::SendWaiting() {
    // An event that is tracked during a delivery waits its turn, so all trackers see the same order.
    if (std::exchange(isSending_, true)) return;
    while (!waiting_.empty()) {
        EventTrackedSignal signal{std::move(waiting_.front())};
        // Removed before firing, so the queue never holds a moved-from event while listeners add
        // to it.
        waiting_.pop_front();
        if (auto& changed = userProperties_.ChangedProps; !changed.empty()) {
            // Takes the changes and leaves the set empty, so a change travels with one event only.
            // One made during this delivery goes with the next event.
            signal.ChangedProps = std::exchange(changed, {});
        }
        // An error escaping from here would leave isSending_ true, and every later call would
        // return without sending.
        engine::LogFailureOf([&] { signalBus_.Fire(signal); });
    }
    isSending_ = false;
}

void AnalyticServices::SetDeviceProperties() {
    userProperties_.Set(Properties::DeviceLanguage, deviceInfo_.Language);
    userProperties_.Set(Properties::DeviceLocale, engine::Device::Language());
    userProperties_.Set(Properties::DeviceCountry, deviceInfo_.Country);
    userProperties_.Set(Properties::DeviceModel, engine::Device::Model());
    userProperties_.Set(Properties::DeviceMake, deviceInfo_.Make);
    userProperties_.Set(Properties::DeviceFamily, deviceInfo_.Family);
    userProperties_.Set(Properties::DeviceVendorId, deviceInfo_.AndroidId);
    userProperties_.Set(Properties::DeviceAdvertisingId, deviceInfo_.Gaid);
    userProperties_.Set(Properties::PlatformName, deviceInfo_.Platform);
    userProperties_.Set(Properties::PlatformVersion, deviceInfo_.OSVersion);
    userProperties_.Set(Properties::GameVersionName, deviceInfo_.GameVersion);
    userProperties_.Set(Properties::GameVersionCode, deviceInfo_.GameBuildNumber);
    userProperties_.Set(Properties::GameBundleId, deviceInfo_.BundleId);
    userProperties_.Set(Properties::GameIsTestflight, deviceInfo_.IsTestflightBuild);
    userProperties_.Set(Properties::GameInstallMode, kInstallMode);
    userProperties_.Set(Properties::InstallId, deviceInfo_.InstallId());
}

void AnalyticServices::SetInstallDateProperties() {
    const auto& store = engine::System<engine::Preferences>();
    // DeviceInfo writes this date only together with a new install id. Without one, the three
    // install properties stay unset.
    if (!store.HasKey(DeviceInfo::kInstallDateKey)) return;
    const std::string text = store.GetString(DeviceInfo::kInstallDateKey);
    const auto date = engine::DateTime::Parse(text);
    if (!date) return engine::LogError(fmt::format("The stored install date \"{}\" is not a date", text));

    // The day is kept as text that sorts by date: 5 March 2024 becomes "20240305".
    userProperties_.Set(Properties::InstallDate, date->ToString("yyyyMMdd"));
    userProperties_.Set(Properties::InstallTimestamp, (*date - TimeUtils::EpochTime).TotalMilliseconds());
    // The stored date was written in UTC, so it is compared with UTC as well. The age is worked
    // out anew on each launch.
    userProperties_.Set(Properties::InstallAge, (engine::Time().UtcNow() - *date).Days());
}

void AnalyticServices::OnPropertyChanged(std::string_view name) {
    if (name != Properties::UserId.name) return;
    // Sent at once, so it can reach the trackers ahead of events still waiting in the queue. A
    // user id that has been cleared goes out as empty text.
    signalBus_.Fire(SetUserIdSignal{userProperties_.Get(Properties::UserId).value_or("")});
}

}  // namespace kivo
