/*
 * Counts the TestAd components in the world to see which ads are up, since these requests pass no
 * result callback. The parameterised suite brings up all three formats, using a pause and resume
 * for the app-open ad, and then removes them. The other test hides an MREC after a failed load and
 * restores the supply, so a retry that outlived the hide would appear in the world.
 */
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "sdk/stand_ins/test_ad.h"
#include "services/ads/ad_screen_position.h"
#include "services/ads/config/third_parties_config.h"
#include "support/template_test.h"
#include "template/ads/ad_service_wrapper.h"

// The formats that no screen waits for: app-open ads, the banner and the MREC.

namespace veyra {
namespace {

using engine::System;
using Ads = engine::DeviceSettings::Ads;

class UnaskedAds : public test::TemplateTest, public testing::WithParamInterface<std::tuple<Ads, bool>> {};

// Three supplies times two values of the AdMob switch give six runs.
INSTANTIATE_TEST_SUITE_P(EverySupply, UnaskedAds,
                         testing::Combine(testing::Values(Ads::Fill, Ads::NoFill, Ads::FailToShow),
                                          testing::Bool()));

TEST_P(UnaskedAds, ShowOnlyWithFillAndLeaveTheGameRunning) {
    const auto [supply, usesAdMob] = GetParam();
    auto& device = System<engine::Device>();
    device.settings.ads = supply;
    // The minimum pause is zero because the test pauses and resumes without letting any time pass
    // between the two calls.
    device.settings.remoteConfig = {{"aoa_resume_start_level", "1"},
                                    {"min_pause_second_to_show_aoa_ad", "0"},
                                    {"use_aoa_admob", usesAdMob ? "true" : "false"}};
    StartTemplate();
    auto& ads = Get<VeyraAdServiceWrapper>();
    ads.ShowBannerAd();
    ads.ShowMREC("MRECLoseScreenView", kivo::AdScreenPosition::Centered(), {});
    RunFor(3);
    device.SetPaused(true);
    device.SetPaused(false);
    RunFor(1);

    // Three stands for the banner, the MREC and the app-open ad. Only the last is closed by a tap;
    // the other two go through the hide calls.
    EXPECT_EQ(engine::GetWorld().FindComponents<sdk::TestAd>().size(), supply == Ads::Fill ? 3u : 0u);
    if (supply == Ads::Fill) Tap("btnCloseAd");
    ads.HideBannerAd();
    ads.HideMREC("MRECLoseScreenView", kivo::AdScreenPosition::Centered());
    RunFor(1);
    EXPECT_THAT(engine::GetWorld().FindComponents<sdk::TestAd>(), testing::IsEmpty());
    EXPECT_TRUE(System<engine::EventSystem>().enabled);
    EXPECT_GT(engine::Time().Delta(), 0);
}

using RetriedRectangle = test::TemplateTest;

TEST_F(RetriedRectangle, StaysAwayOnceItsScreenHasHiddenIt) {
    auto& device = System<engine::Device>();
    device.settings.ads = Ads::NoFill;
    // With the other two formats off, the single error expected below can only come from the MREC.
    device.settings.remoteConfig = {{"enable_aoa_ad", "false"}, {"enable_banner_ad", "false"}};
    StartTemplate();
    RunFor(1);
    Get<kivo::ThirdPartiesConfig>().AdSettings.AdMob.MRECAdIds[{"only AdMob"}] = {"", "unit"};
    auto& ads = Get<VeyraAdServiceWrapper>();
    ads.ShowMREC("only AdMob", {}, {});
    RunFor(0.3);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No fill")));

    ads.HideMREC("only AdMob", {});
    // Supply returns only after the hide, so an ad found after the wait could only come from the
    // earlier request.
    device.settings.ads = Ads::Fill;
    RunFor(3);
    EXPECT_THAT(engine::GetWorld().FindComponents<sdk::TestAd>(), testing::IsEmpty());
}

}  // namespace
}  // namespace veyra
