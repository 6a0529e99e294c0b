/*
 * Names, as plain text, the ad sources that an AdsRevenueEvent can come from and the regions the
 * attribution service can be pointed at. The source ids are compared by their exact text in the
 * Adjust tracker's table, so an id added here also needs a row there, or its revenue events end in
 * a NotFoundError.
 */
#pragma once

namespace kivo::AdRevenueConstants {

inline constexpr const char* kSourceAppLovinMax = "max";
inline constexpr const char* kSourceAdMob = "admob";
inline constexpr const char* kSourceYandex = "yandex";
inline constexpr const char* kSourceMopub = "mopub";
inline constexpr const char* kSourceLevelPlay = "levelplay";
inline constexpr const char* kSourceAdmost = "admost";
inline constexpr const char* kSourceHeliumChartboost = "helium_chartboost";
inline constexpr const char* kSourcePublisher = "publisher";
inline constexpr const char* kSourceImmersiveAds = "immersive_ads";
inline constexpr const char* kSourceGadsmeAds = "gadsme_ads";

// Where the attribution service can be told to send its data.
inline constexpr const char* kUrlStrategyChina = "china";
inline constexpr const char* kUrlStrategyIndia = "india";
inline constexpr const char* kUrlStrategyCn = "cn";
inline constexpr const char* kDataResidencyEu = "data-residency-eu";
inline constexpr const char* kDataResidencyTr = "data-residency-tr";
inline constexpr const char* kDataResidencyUs = "data-residency-us";

}  // namespace kivo::AdRevenueConstants
