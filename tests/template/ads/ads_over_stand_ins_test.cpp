/*
 * Puts one full-screen ad request per table row through a freshly launched template and checks how
 * it ends. Supply and remote config are set before the start, the config objects after it, and
 * then simulated time carries the ad from request to close. Both kinds of ad write into one list
 * of results, so the same three expectations serve rewarded ads and interstitials.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/ui/event_system.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/config/third_parties_config.h"
#include "support/template_test.h"
#include "template/ads/ad_service_wrapper.h"

namespace veyra {
namespace {

using Ads = engine::DeviceSettings::Ads;
using AdsOverStandIns = test::TemplateTest;

TEST_F(AdsOverStandIns, EveryFullScreenAdEndsOnceAndGivesInputBack) {
    struct Case {
        const char* name;
        Ads supply;
        bool isRewarded;
        /// None for an ad that never appears.
        std::optional<double> secondsWatched;
        bool succeeds;
        /// The break-ads popup comes first.
        bool withBreak = false;
    };
    const Case cases[] = {
        {"interstitial shown", Ads::Fill, false, 3, true},
        {"interstitial not ready", Ads::NoFill, false, {}, false},
        {"interstitial failed", Ads::FailToShow, false, {}, false},
        {"interstitial shown after a break", Ads::Fill, false, 3, true, true},
        {"interstitial not ready for a break", Ads::NoFill, false, {}, false, true},
        {"interstitial failed after a break", Ads::FailToShow, false, {}, false, true},
        {"reward earned", Ads::Fill, true, 4, true},
        {"reward closed early", Ads::Fill, true, 0.5, false},
        {"reward not ready", Ads::NoFill, true, {}, false},
        {"reward failed", Ads::FailToShow, true, {}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Relaunch();
        engine::System<engine::Device>().settings.ads = each.supply;
        engine::System<engine::Device>().settings.remoteConfig["enable_aoa_ad"] = "false";
        StartTemplate();
        Get<kivo::AdServicesConfig>().EnableAOAAd = false;
        Get<kivo::ThirdPartiesConfig>().AdSettings.EnableBreakAds = each.withBreak;
        RunFor(7);

        // Declared inside the loop because the callbacks hold it by reference and each row must
        // start with no results.
        std::vector<bool> results;
        auto& ads = Get<VeyraAdServiceWrapper>();
        const engine::Callback<bool> note(this, [&](bool result) { results.push_back(result); });
        if (each.isRewarded) {
            ads.ShowRewardedAd("Collection", {this, [&] { note(true); }}, {this, [&] { note(false); }});
        } else {
            ads.ShowInterstitialAd("win_continue", note, true);
        }
        // The time watched decides a reward: closing after 4 seconds earns it, after 0.5 it does
        // not. Rows without a time have no ad to close, so the tap is skipped.
        if (each.secondsWatched) {
            RunFor(*each.secondsWatched);
            Tap("btnCloseAd");
        }
        RunFor(4);
        // One exact element catches both a callback that never came and a second one, such as true
        // followed by false.
        EXPECT_THAT(results, testing::ElementsAre(each.succeeds));
        EXPECT_TRUE(engine::System<engine::EventSystem>().enabled);
        EXPECT_EQ(CurrentScreen(), "");
    }
}

}  // namespace
}  // namespace veyra
