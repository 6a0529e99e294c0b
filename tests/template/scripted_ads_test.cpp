/*
 * Runs the template's ad code over one scripted network that fills each ad role of the wrapper, so
 * a test decides what the networks answer. Start creates the network, registers the wrapper type
 * and hands the network to the container; the other helpers assume it has run. WatchRewardedAd
 * then plays the user's part by running the callback the network kept.
 */
#include "scripted_ads_test.h"

#include "engine/core/type_registry.h"
#include "engine/device/device.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace test {
namespace {

class ScriptedWrapper final : public veyra::VeyraAdServiceWrapper {
public:
    ScriptedWrapper(std::shared_ptr<ScriptedNetwork> network, kivo::ILogService& log,
                    kivo::AdServicesConfig& pacing, kivo::SignalBus& bus, veyra::VeyraAdsController& ads,
                    veyra::VeyraGameSessionDataController& session, veyra::ToastController& toast,
                    veyra::VeyraLevelDataController& levels, kivo::ThirdPartiesConfig& settings,
                    kivo::IScreenManager& screens, kivo::NativeOverlayWrapper& overlay)
        : VeyraAdServiceWrapper(log, pacing, bus, {network}, {network}, ads, session, {network}, toast,
                                levels, settings, screens, *network, {}, *network, overlay) {}

    DESCRIBE(ScriptedWrapper, (VeyraAdServiceWrapper))
};

}  // namespace

void ScriptedAdsTest::Start(const Configure& more) {
    network = std::make_shared<ScriptedNetwork>();
    // The tests are written for these, whatever the game ships.
    engine::System<engine::Device>().settings.remoteConfig = {{"interstitial_ad_interval", "15"},
                                                              {"aoa_loading_threshold", "5"}};
    engine::Types().Add<ScriptedWrapper>();
    StartTemplate([&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(network);
        if (more) more(builder);
    });
    RunFor(1);
    Pacing().UseAoaAdmob = false;
    AdSettings().EnableBreakAds = false;
}

// Start makes a fresh network, so recorded calls, flags and kept callbacks of the earlier session
// do not carry over.
void ScriptedAdsTest::StartNextSession(const Configure& more) {
    Relaunch();
    Start(more);
}

void ScriptedAdsTest::WatchRewardedAd() {
    ASSERT_TRUE(network->reward) << "No rewarded ad was asked for";
    // The callback is moved out before it runs, so a new request made from inside it is kept, and
    // a second call without a new request fails the assertion above.
    std::exchange(network->reward, {})();
    Fire<kivo::RewardedAdClosedSignal>();
    RunFrames();
}

bool ScriptedAdsTest::IsInputOn() {
    return engine::System<engine::EventSystem>().enabled;
}

void ScriptedAdsTest::TapOn(const engine::Component& control) {
    TapAt(engine::RectOf(control).ScreenCenter());
}

}  // namespace test
