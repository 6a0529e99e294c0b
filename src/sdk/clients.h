#pragma once

#include <memory>

namespace sdk {

class IAdjustClient;
class IAdMobClient;
class IByteBrewClient;
class IConsentClient;
class IFacebookClient;
class IFirebaseAnalyticsClient;
class IFirebaseRemoteConfigClient;
class IMaxClient;
class IYandexClient;

/// The outside services of a run. Every client calls back on the main thread, on a later frame than the call,
/// and tolerates calls before it is initialised.
struct Clients {
    /// What has been put in with `Engine::Install`; throws if nothing has.
    static const Clients& Installed();

    std::shared_ptr<IMaxClient> max;
    std::shared_ptr<IYandexClient> yandex;
    std::shared_ptr<IAdMobClient> adMob;
    std::shared_ptr<IConsentClient> consent;
    std::shared_ptr<IFirebaseAnalyticsClient> firebaseAnalytics;
    std::shared_ptr<IFirebaseRemoteConfigClient> firebaseRemoteConfig;
    std::shared_ptr<IAdjustClient> adjust;
    std::shared_ptr<IByteBrewClient> byteBrew;
    std::shared_ptr<IFacebookClient> facebook;
};

}  // namespace sdk
