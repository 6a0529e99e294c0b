/*
 * Drives the loading scene from its first frame to the main scene, and the tracking gate that
 * comes before it. The fixture supplies small scene assets, a consent object that the tests switch
 * by hand, and a listener that collects timing events. A presenter with added preload steps makes
 * progress uneven and needs the "TestMap" asset, so a test chooses success or failure by adding
 * that asset or not. Tests then enter a scene, run time forward and look at the active scene, the
 * view and the timings.
 */
#include "engine/core/type_registry.h"
#include "engine/scene/world.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/screens/screen_manager_installer.h"
#include "services/ads/consent/consent_information.h"
#include "services/analytics/analytic_signals.h"
#include "support/pictures.h"
#include "support/template_test.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/screens/loading/app_tracking_controller.h"
#include "template/screens/loading/loading_screen_presenter.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Consent stays pending for as long as a test leaves isRequesting set. RequestConsent does
// nothing, so the state changes only when the test writes the flag.
struct HeldConsent final : kivo::IConsentInformation {
    bool CanRequestAds() const override { return !isRequesting; }
    void RequestConsent() override {}
    bool IsRequestingConsent() const override { return isRequesting; }

    bool isRequesting = false;
};

// Adds preload steps of different lengths to the real loading presenter, so that progress and
// failure can be checked with a known amount of work.
struct MapLoadingPresenter final : VeyraLoadingScreenPresenter {
    using VeyraLoadingScreenPresenter::VeyraLoadingScreenPresenter;

    /// Its steps are found only once the others have made progress, and lower the fraction done.
    engine::Task<> Preload() override {
        co_await engine::Delay(1);
        // The three-second step is started here but awaited last, so it runs alongside the short
        // step and the asset load.
        const engine::Task<> slow = TrackProgress(engine::Start(GetLifetime(), engine::Delay(3)));
        co_await TrackProgress(engine::Start(GetLifetime(), engine::Delay(0.1)));
        // Without a "TestMap" asset this step is the one that fails, which the failure test
        // depends on.
        co_await PreloadAssets<engine::ObjectTemplate>({"TestMap"});
        co_await slow;
    }

    DESCRIBE(MapLoadingPresenter, (VeyraLoadingScreenPresenter))
};

// The scene JSON names this scope so that the loading scene gets MapLoadingPresenter as its
// presenter.
struct TestLoadingScope final : kivo::SceneScope {
    void Configure(engine::ContainerBuilder& builder) override {
        kivo::InitScreenManually<MapLoadingPresenter>(builder);
    }

    DESCRIBE(TestLoadingScope, (SceneScope))
};

// Reports tracking as unsettled every time, which forces the gate to show its question instead of
// passing the player on.
struct AskingGate final : AppTrackingController {
    bool IsTrackingComplete() override { return false; }

    DESCRIBE(AskingGate, (AppTrackingController))
};

class Loading : public test::TemplateTest {
protected:
    Loading() {
        AddAsset("1.MainScene.json", R"({"children": [{"SceneScope": {}}, {"include": "UiRootCanvas"}]})");
        AddAsset("0.LoadingScene.json", R"({"children": [{"TestLoadingScope": {}},
            {"include": "UiRootCanvas", "children": [{"name": "rootUIShowTransform", "children": [
                {"include": "VeyraLoadingScreenView", "name": "VeyraLoadingScreenView"}]}]}]})");
        // The scene JSON and the gate cases refer to these types by name, so they are registered
        // before a test loads or spawns them.
        engine::Types().Add<TestLoadingScope, AskingGate>();
        InstallTemplate([&](engine::ContainerBuilder& builder) {
            // The container gets the same object the fixture holds, so flipping the flag in a test
            // is seen by the running code. The member is declared further down but is already
            // built when the constructor body runs.
            builder.RegisterInstance<kivo::IConsentInformation>(consent);
        });
        Project().Resolve<kivo::SignalBus>().Subscribe<kivo::EventTrackedSignal>({this, &Loading::OnTracked});
    }

    void OnTracked(const kivo::EventTrackedSignal& signal) {
        const auto* event = signal.TrackedEvent.As<kivo::CustomEvent>();
        // Events of other types, or without this property, are skipped; the contains check also
        // keeps at() below from throwing.
        if (event && event->EventProperties && event->EventProperties->contains("timeMilis")) {
            timings.emplace_back(event->EventName,
                                 std::get<std::int64_t>(event->EventProperties->at("timeMilis")));
        }
    }

    static void Enter(std::string_view scene) {
        engine::GetWorld().LoadSceneNow(*engine::Assets().Load<engine::ObjectTemplate>(scene));
    }
    static std::string Scene() { return engine::GetWorld().ActiveScene().Name(); }
    static VeyraLoadingScreenView& View() {
        // The result is dereferenced unchecked, so call this only while a scene with the loading
        // view is active.
        return *engine::GetWorld().FindComponent<VeyraLoadingScreenView>();
    }

    std::shared_ptr<HeldConsent> consent = std::make_shared<HeldConsent>();
    std::vector<std::pair<std::string, std::int64_t>> timings;
};

TEST_F(Loading, WaitsForConsentAndThenEntersTheMainSceneWithEverythingLoaded) {
    AddAsset("TestMap.json", "{}");
    consent->isRequesting = true;
    Enter("0.LoadingScene");
    // Steps that are found late lower the fraction; the bar must not show it.
    std::vector<float> bar;
    // The comma expression records the progress and then yields false, so the condition is never
    // met and the run lasts its full 10 seconds, leaving a series of samples in bar.
    EXPECT_FALSE(RunUntil([&] { return bar.push_back(View().Progress), false; }, 10));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    ASSERT_EQ(Scene(), "0.LoadingScene");
    EXPECT_LT(View().Progress, 1);
    // Two digits without a leading zero means 10 to 99, so the text must show some progress yet
    // not claim 100% while consent is pending.
    EXPECT_THAT(View().loadingProgressTxt->text, testing::MatchesRegex("Loading [1-9][0-9]%"));
    Shot();

    consent->isRequesting = false;
    // Both timing events must arrive before the scene is checked; releasing consent is the only
    // thing that changed since the bar stalled.
    ASSERT_TRUE(RunUntil([&] { return timings.size() == 2; }));
    EXPECT_EQ(Scene(), "1.MainScene");
    // The order matters as well as the values. The whole load includes the 10 seconds spent
    // waiting for consent, hence more than 10,000 ms, while the main scene's own share must stay
    // below 200 ms.
    EXPECT_THAT(timings, ElementsAre(testing::Pair("LoadingMainSceneTime", testing::Lt(200)),
                                     testing::Pair("GameLoadingTime", testing::Gt(10'000))));
    EXPECT_EQ(Project().Resolve<VeyraInventoryDataController>().GetCurrentItemSelected("Car"), "ChubbyCar");
    EXPECT_GE(Project().Resolve<kivo::ObjectPoolManager>().CountAllPooled(), 3);
    RunFor(1);
}

TEST_F(Loading, SaysSoWhenATaskFails) {
    // No "TestMap" asset was added, so preloading fails. The player must stay in the loading scene
    // and see the asset's name in the notice.
    Enter("0.LoadingScene");
    RunFor(15);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("TestMap")));
    ASSERT_EQ(Scene(), "0.LoadingScene");
    EXPECT_TRUE(View().failureNotice->IsActiveInHierarchy());
    EXPECT_THAT(View().failureReason->text, HasSubstr("TestMap"));
    // Timings are reported for a completed load only, so a failed one must leave the list empty.
    EXPECT_THAT(timings, IsEmpty());
    Shot();
}

TEST_F(Loading, TheGateLetsASettledPlayerStraightThrough) {
    AddAsset("TestMap.json", "{}");
    Enter("AttScene");
    // Settled before the first frame, so the consent view is never drawn.
    const auto* gate = engine::GetWorld().FindComponent<AppTrackingController>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->attView->IsActiveInHierarchy());
    RunFrames();
    EXPECT_EQ(Scene(), "0.LoadingScene");
}

// One gate layout as JSON, and whether it is expected to contain the busy overlay.
struct GateCase {
    std::string_view view;
    bool hasOverlay;
};

class Gate : public Loading, public testing::WithParamInterface<GateCase> {};

/// The gate's view as shipped, and a bare one that leaves the busy overlay out.
INSTANTIATE_TEST_SUITE_P(
    WithAndWithoutOverlay, Gate,
    testing::Values(
        GateCase{R"({"include": "AppTrackingView", "AppTrackingController": null, "AskingGate": {}})", true},
        GateCase{R"({"AskingGate": {}, "children": [{"name": "attView", "children": [
                    {"include": "UiButton", "name": "btnRequestTracking", "with": {"label": "CONTINUE"}}]}]})",
                 false}));

TEST_P(Gate, AsksOnceAndWaitsForTheAnswer) {
    const auto [view, hasOverlay] = GetParam();
    AddAsset("TestMap.json", "{}");
    const AskingGate& gate = *SpawnOnCanvas(view).GetComponent<AskingGate>();
    // Confirms that the layout really matches its case before the overlay checks below rely on it.
    ASSERT_EQ(static_cast<bool>(gate.goLoadingScreen), hasOverlay);
    // The hasOverlay test comes first because goLoadingScreen is empty in the bare layout and must
    // not be dereferenced there.
    const auto isBusy = [&] { return hasOverlay && gate.goLoadingScreen->IsActiveInHierarchy(); };
    RunFrames();
    Shot();
    EXPECT_TRUE(gate.attView->IsActiveInHierarchy());
    EXPECT_FALSE(isBusy());
    // Set before the tap, so the gate finds the request still outstanding and has to wait.
    consent->isRequesting = true;
    Tap("btnRequestTracking");
    RunFor(1);
    EXPECT_FALSE(IsUsable("btnRequestTracking"));
    EXPECT_EQ(isBusy(), hasOverlay);
    // With the answer pending, the gate must not have left the scene it was spawned in.
    EXPECT_EQ(Scene(), "TestScene");

    consent->isRequesting = false;
    RunFrames(2);
    EXPECT_EQ(Scene(), "0.LoadingScene");
}

}  // namespace
}  // namespace veyra
