/*
 * Maps each remote key of the ad settings to its default and to the config field that it fills.
 * The table holds pointers to members rather than addresses, so it is built at compile time and
 * serves whichever Config object a reader applies it to. The type of a row's target tells the
 * reader what kind of value the text stands for, so a new setting needs a field and a row.
 */
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "services/ads/config/ad_services_config.h"

namespace kivo::ad_remote_keys {

using Config = AdServicesConfig;

/// A flag that holds only while "enable_ads" does.
struct FormatSwitch {
    // Wrapping the pointer gives it a type of its own. A bare pointer to a bool field would be the
    // same alternative as a plain flag such as EnableAds, and the dependence on "enable_ads" would
    // be lost.
    bool Config::* member;
};
// Marks a key that has a default but fills no field, as "enable_collapsible_banner" does.
struct Unread {};

// Rows for the format switches stand above the one for "enable_ads", so a reader going from top to
// bottom has not yet met that flag when it reaches them.
struct Row {
    const char* key;
    // Kept as text whatever the target's type, so it has to be readable as that type: "15" for a
    // number, "true" for a flag.
    const char* defaultValue;
    // The field's declared type picks the alternative: &Config::EnableAds selects the bool one
    // without any tag in the row.
    std::variant<bool Config::*, int Config::*, float Config::*, std::vector<std::string> Config::*,
                 FormatSwitch, Unread>
        target;
};

/// The misspelt keys are the ones that the dashboards hold.
inline constexpr auto kRows = std::to_array<Row>({
    {"enable_banner_ad", "true", FormatSwitch{&Config::EnableBannerAd}},
    {"enable_interstitial_ad", "true", FormatSwitch{&Config::EnableInterstitialAd}},
    {"enable_mrec_ad", "true", FormatSwitch{&Config::EnableMRECAd}},
    {"enable_aoa_ad", "true", FormatSwitch{&Config::EnableAOAAd}},
    {"enable_rewarded_ad", "true", FormatSwitch{&Config::EnableRewardedAd}},
    {"enable_rewarded_interstitial_ad", "true", FormatSwitch{&Config::EnableRewardedInterstitialAd}},
    {"enable_native_ad", "true", FormatSwitch{&Config::EnableNativeAd}},
    {"enable_collapsible_banner", "false", Unread{}},
    {"interval_load_ads", "5", &Config::IntervalLoadAds},
    {"enable_ads", "true", &Config::EnableAds},
    {"aoa_loading_threshold", "5", &Config::AOALoadingThreshold},
    {"min_pause_second_to_show_aoa_ad", "0", &Config::MinPauseSecondToShowAoaAd},
    {"aoa_start_session", "2", &Config::AOAStartSession},
    {"aoa_resume_start_level", "2", &Config::AOAResumeAdStartLevel},
    {"aoa_resume_start_session", "2", &Config::AOAResumeAdStartSession},
    {"use_aoa_admob", "true", &Config::UseAoaAdmob},
    {"interstitial_ad_interval", "15", &Config::InterstitialAdInterval},
    {"interstitial_ad_start_level", "1", &Config::InterstitialAdStartLevel},
    {"interstitial_ad_active_placements", "", &Config::InterstitialAdActivePlacements},
    {"delay_first_inters_ad_interval", "0", &Config::DelayFirstInterstitialAdInterval},
    {"delay_first_inters_new_session", "0", &Config::DelayFirstInterNewSession},
    {"reset_inter_ad_interval_after_reward_ad", "true", &Config::ResetInterAdIntervalAfterRewardAd},
    {"is_inters_instead_aoa_resume", "false", &Config::IsIntersInsteadAoaResume},
    {"Rewared_ad_free_placements", "", &Config::RewardedAdFreePlacements},
    {"colapsible_banner_ad_interval", "0", &Config::CollapsibleBannerADInterval},
    {"collapsible_banner_expand_on_refresh_interval", "0", &Config::CollapsibleBannerExpandOnRefreshInterval},
    {"enable_collapsible_banner_fallback", "false", &Config::EnableCollapsibleBannerFallback},
    {"collapsible_banner_auto_refresh_enabled", "true", &Config::CollapsibleBannerAutoRefreshEnabled},
    {"collapsible_banner_expand_on_refresh_enabled", "false",
     &Config::CollapsibleBannerExpandOnRefreshEnabled},
    {"enable_mrec_refresh_interval", "false", &Config::EnableMrecRefreshInterval},
    {"mrec_refresh_interval", "10", &Config::MrecRefreshInterval},
    {"enable_collapsible_mrec", "false", &Config::EnableCollapsibleMrec},
    {"collapsible_mrec_interval", "30", &Config::CollapsibleMrecInterval},
    {"collapsible_mrec_display_time", "5", &Config::CollapsibleMrecDisplayTime},
    {"native_overlay_inter_enable", "false", &Config::NativeOverlayInterEnable},
    {"native_overlay_inter_capping_time", "10", &Config::NativeOverlayInterCappingTime},
    {"native_overlay_inter_countdown", "3", &Config::NativeOverlayInterCountdown},
    {"native_overlay_inter_show_ads_complete", "false", &Config::NativeOverlayInterShowAdsComplete},
});

}  // namespace kivo::ad_remote_keys
