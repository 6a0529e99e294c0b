/*
 * Checks how remote values reach the game: fetching with retries, parsing by two providers and the
 * table that maps keys to settings. Device settings and the script supply the remote values and
 * the fetch outcome. A test then starts the services, lets time run and reads the ad pacing config
 * or asks a provider directly. Values meant for the first fetch must be in place before
 * StartServices.
 */
#include "sdk/clients.h"
#include "sdk/clients/byte_brew_client.h"
#include "services/ads/config/ad_services_config.h"
#include "services/remote_config/remote_config_helpers.h"
#include "services/services_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RemoteValues : public test::ServicesTest {
protected:
    static engine::DeviceSettings& Device() { return engine::System<engine::Device>().settings; }
};

TEST_F(RemoteValues, ThePacingFollowsAFetchThatIsRetriedUntilItWorks) {
    Device() = {.isReachable = false,
                .remoteConfig = {{"enable_ads", "FALSE"}, {"interstitial_ad_active_placements", "a, b,"}}};
    StartServices();
    // The callback waits for a successful fetch; failed attempts must not trigger it, so heard
    // stays empty until the device is reachable.
    Get<IRemoteConfig>().GetRemoteConfigBoolValueAsync("enable_ads", {this, Note("fetched")}, true);
    RunFor(11);
    const auto& pacing = Get<AdServicesConfig>();
    // Three attempts in 11 seconds fit a retry about every 5 seconds. Until one succeeds, pacing
    // keeps its defaults.
    EXPECT_EQ(Calls("firebase.Fetch 0"), 3);
    EXPECT_TRUE(pacing.EnableBannerAd);
    EXPECT_EQ(pacing.InterstitialAdInterval, 15);
    EXPECT_THAT(pacing.InterstitialAdActivePlacements, ElementsAre(""));
    EXPECT_THAT(heard, ElementsAre());

    Device().isReachable = true;
    RunFor(11);
    EXPECT_EQ(Calls("firebase.Fetch"), 4);
    EXPECT_FALSE(pacing.EnableBannerAd);
    EXPECT_EQ(pacing.AOALoadingThreshold, 0);
    // The list is split at commas without trimming, so "a, b," gives "a", " b" with its space and
    // an empty last entry.
    EXPECT_THAT(pacing.InterstitialAdActivePlacements, ElementsAre("a", " b", ""));
    EXPECT_THAT(heard, ElementsAre("fetched"));
}

TEST_F(RemoteValues, ACancelledFetchIsNotRetried) {
    Script().fetch = sdk::Script::Fetch::Cancel;
    StartServices();
    RunFor(6);
    // Six seconds would be enough for a retry, so a single call shows that cancelling ends the
    // attempts.
    EXPECT_EQ(Calls("firebase.Fetch"), 1);
    EXPECT_THAT(log.TakeInfos(), testing::Contains(HasSubstr("Fetch canceled.")));
}

TEST_F(RemoteValues, TheProvidersDifferOnTextThatDoesNotParse) {
    // The chained assignment gives both providers the same values, so differing results come from
    // their parsing.
    Script().byteBrewRemoteValues = Device().remoteConfig = {{"one", "1"}, {"half", "0.5"}};
    sdk::Clients::Installed().byteBrew->Initialize();
    StartServices();
    const auto& firebase = Get<IRemoteConfig>();
    // Firebase reads "1" as false and ignores the default of true, yet falls back on the default
    // for an integer that doesn't parse. ByteBrew throws on that same text and uses the default
    // just for an absent key.
    EXPECT_FALSE(firebase.GetRemoteConfigBoolValue("one", true));
    EXPECT_EQ(firebase.GetRemoteConfigIntValue("half", 7), 7);
    EXPECT_EQ(firebase.GetRemoteConfigFloatValue("half", 7), 0.5f);

    const auto& byteBrew = Get<IInGameRemoteConfig>();
    EXPECT_TRUE(byteBrew.IsConfigFetchedSucceed());
    EXPECT_EQ(byteBrew.GetRemoteConfigFloatValue("absent", 0.1f), 0.1f);
    EXPECT_THROW(byteBrew.GetRemoteConfigIntValue("half", 7), engine::FormatError);
}

TEST_F(RemoteValues, TheKeyTableCanRemapAKeyAndLogsAMissingOne) {
    // The file lists one entry, yet the table keeps 38, so it overrides a single key and leaves
    // the others. The remapped key has no remote value, so its default of 30 applies.
    AddAsset("resources/GameConfigs/RemoteConfigSetting.json",
             R"({"AdsRemoteConfigs": [["interstitial_ad_interval", ["", " other "], ["", "30"]]]})");
    StartServices();
    const auto& setting = Get<RemoteConfigSetting>();
    EXPECT_EQ(setting.AdsRemoteConfigs.size(), 38u);
    EXPECT_EQ(Get<AdServicesConfig>().InterstitialAdInterval, 30);
    EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(Get<IRemoteConfig>(), setting, "absent"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot find remote config with key: absent")));
}

}  // namespace
}  // namespace kivo
