/*
 * Starts the template game in a test fixture and checks how its container was set up: which types
 * resolve, which services were initialized, and what survives a relaunch. A record and controller
 * defined here reach the container through the type registry alone, so they must be registered
 * before each start. The analytics check goes the other way round, reading back the file that
 * tracked events are written to.
 */
#include "template/veyra_installer.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/json.h"
#include "engine/core/type_registry.h"
#include "engine/device/device.h"
#include "framework/injection/lifecycle.h"
#include "framework/signals/signal_bus.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytic_services.h"
#include "support/template_test.h"
#include "template/ads/handle_sound_when_open_ads.h"
#include "template/analytics/palem_events.h"
#include "template/device/internet_service.h"
#include "template/device/vibration_service.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {
namespace {

// Declared ahead because the record names its controller as a template argument, while the
// controller holds a reference to the record.
class LateController;

/// A record and a controller that no installer names.
struct LateRecord final : VeyraLocalData<LateController> {
    int coins = 0;

    DESCRIBE(LateRecord, (VeyraLocalData), coins)
};

class LateController final : public IVeyraControllerData, public kivo::IInitializable {
public:
    explicit LateController(LateRecord& record) : record(record) {}

    void Initialize() override { isInitialized = true; }

    // The test changes the record through this reference, so what it writes is what the relaunch
    // has to bring back.
    LateRecord& record;
    bool isInitialized = false;

    DESCRIBE(LateController, (IVeyraControllerData, kivo::IInitializable))
};

class Installers : public test::TemplateTest {
protected:
    /// How many times the attribution stand-in was sent that event token.
    int AdjustEvents(std::string_view token) const {
        int count = 0;
        std::ifstream file(dataFolder.Path() / "analytics.jsonl");
        // Each line of the file is one JSON object. A missing file ends the loop at once and gives
        // 0.
        for (std::string text; std::getline(file, text);) {
            const engine::Json line = engine::ParseJson(text);
            // Adds 1 only when both the service and the event name match.
            count += line["service"] == "adjust" && line["name"] == std::string(token);
        }
        return count;
    }
};

TEST_F(Installers, TheBindingDecidesWhatIsStartedAndUnderWhichNames) {
    engine::Types().Add<LateRecord, LateController>();
    // Starts away from 60, so that the 60 expected below can only come from the start of the
    // template.
    engine::System<engine::Device>().targetFrameRate = 30;
    StartTemplate();
    EXPECT_EQ(engine::System<engine::Device>().targetFrameRate, 60);
    EXPECT_TRUE(Project().Resolve<LateController>().isInitialized);
    // The default is 0, so finding 7 after the relaunch proves that the record was loaded and not
    // merely created.
    Project().Resolve<LateController>().record.coins = 7;
    Relaunch();
    engine::Types().Add<LateRecord, LateController>();
    StartTemplate();
    EXPECT_EQ(Project().Resolve<LateController>().record.coins, 7) << "the new record is saved and loaded";

    // Bound to its own class only, it is made when asked for but never started.
    auto* adSound = Project().TryResolve<VeyraHandleSoundWhenOpenAdsServices>();
    ASSERT_NE(adSound, nullptr);
    // The same signal is fired before and after Initialize(). Only the second may pause the audio,
    // which shows that resolving the service does not make it listen.
    Get<kivo::SignalBus>().Fire<kivo::InterstitialAdDisplayedSignal>();
    EXPECT_FALSE(engine::Audio().isPaused);
    adSound->Initialize();
    Get<kivo::SignalBus>().Fire<kivo::InterstitialAdDisplayedSignal>();
    EXPECT_TRUE(engine::Audio().isPaused);

    // Bound under their interfaces only: asking for the concrete class gives null, while the
    // interface resolves.
    EXPECT_EQ(Project().TryResolve<InternetService>(), nullptr);
    EXPECT_NE(Project().TryResolve<IInternetService>(), nullptr);
    EXPECT_EQ(Project().TryResolve<VeyraVibrationService>(), nullptr);
    EXPECT_NE(Project().TryResolve<IVibrationService>(), nullptr);
}

TEST_F(Installers, TheAttributionTrackerTakesTheRoutingThatTheGameRegistersLater) {
    StartTemplate();
    Get<kivo::IAnalyticServices>().Start();
    Get<kivo::IAnalyticServices>().Track(Palem::LevelStart{.level = 4});
    RunFrames(2);
    // Exactly one, so the event is neither lost nor sent twice, although it was tracked before the
    // first of the two frames ran.
    EXPECT_EQ(AdjustEvents("token"), 1);
}

}  // namespace
}  // namespace veyra
