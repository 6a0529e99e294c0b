/*
 * Lists the ad networks, the narrower choice for each ad format, and the consent states.
 */
#pragma once

#include "engine/core/describe.h"

namespace kivo {

enum class AdNetwork {
    None,
    AdMost,
    AdMob,
    AppLovin,
    Gadsme,
    Chartboost,
    Facebook,
    IronSource,
    MoPub,
    Amazon,
    Yandex,
};
DESCRIBE_ENUM(AdNetwork, None, AdMost, AdMob, AppLovin, Gadsme, Chartboost, Facebook, IronSource, MoPub,
              Amazon, Yandex)

enum class BannerAdNetwork { None, AdMob, AppLovin, IronSource, Yandex };
// The numbers differ between these enums: AdMob is 2 in AdNetwork but 1 here, so convert by name
// and not by a cast.
enum class InterstitialAdNetwork { None, AdMob, AppLovin, IronSource, Yandex };
enum class RewardedAdNetwork { None, AdMob, AppLovin, IronSource, Yandex };
enum class RewardedInterstitialAdNetwork { None, AdMob };

enum class ConsentStatus { Unknown, Granted, Revoked };

}  // namespace kivo
