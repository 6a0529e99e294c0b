/*
 * Checks the hidden tap gestures and the level form by feeding input to the engine and moving time
 * forward. The detectors are polled by hand, one check after each tap, while the services and the
 * form run inside a started template and are judged by the canvas, flags and signals they leave
 * behind. Time ties the steps together: the pause after a tap decides whether the next one still
 * belongs to the same gesture.
 */
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus.h"
#include "support/template_test.h"
#include "template/creative/creative_installer.h"
#include "template/creative/creative_services.h"
#include "template/creative/creative_signals.h"
#include "template/creative/select_level_view.h"

namespace veyra {
namespace {

using engine::Vec2;

class Creative : public test::TemplateTest {
protected:
    /// A digit for each tap: whether it completed the gesture.
    std::string Taps(ICheatDetector& detector, const std::vector<Vec2>& positions, double pause = 0.3) {
        // The check follows the frames that carry the press and release, so each digit belongs to
        // its own tap. The pause comes last and only ages the count.
        std::string reports;
        for (const Vec2& position : positions) {
            engine::System<engine::Input>().Press(position);
            engine::System<engine::Input>().Release(position);
            RunFrames();
            reports += detector.Check() ? '1' : '0';
            RunFor(pause);
        }
        return reports;
    }

    void TapRepeatedly(double pause, int count = 3) {
        for (int tap = 0; tap < count; ++tap) {
            TapAt({10, 10});
            RunFor(pause);
        }
    }
};

TEST_F(Creative, TapsMustBeQuickAndInTheirCorner) {
    const Vec2 in{200, 760};
    const Vec2 out{201, 900};
    const auto anywhere = MakeCheatDetector({.cheatActiveBy = OrvantaCheatActiveType::TripleTap});
    // A completed gesture starts the count anew, so taps three and six report while four and five
    // do not. The place is ignored here: the second tap counts although it lies elsewhere.
    EXPECT_EQ(Taps(*anywhere, {in, out, in, in, in, in}), "001001");
    EXPECT_EQ(Taps(*anywhere, {in, in, in}, 0.6), "000");

    const auto topLeft = MakeCheatDetector({.cheatActiveBy = OrvantaCheatActiveType::TapOnCorner});
    // The third tap falls outside the corner and throws away the two before it, so it takes three
    // more to report.
    EXPECT_EQ(Taps(*topLeft, {in, in, out, in, in, in}), "000001");
    // One tap is enough for this detector. The point (440, 100) is in the bottom corner, so y
    // grows upwards.
    TapOnCornerCheatDetector bottomRight(TapCheatPosition::BottomRight, 100, 1, 0.5);
    EXPECT_EQ(Taps(bottomRight, {{440, 100}, {100, 100}, {500, 900}}), "100");
}

TEST_F(Creative, ATripleTapSwitchesTheScreensThroughOneServiceOnly) {
    StartTemplate([](engine::ContainerBuilder& builder) {
        kivo::AsInterfacesAndSelf(builder.Register<CreativeService>());
        builder.RegisterBuildCallback([](engine::Container& container) {
            container.Resolve<CreativeService>().EnableTripleTap = true;
        });
        NewCreativeServiceInstaller::RegisterNewCreativeService(builder);
    });
    TapRepeatedly(0.1);
    EXPECT_FALSE(FindScreensCanvas()->IsEnabled());
    // The new service switched the canvas. This one kept its flag, although the build callback had
    // enabled its triple tap.
    EXPECT_TRUE(Get<CreativeService>().IsShowUI);
    TapRepeatedly(0.3);
    EXPECT_TRUE(FindScreensCanvas()->IsEnabled());

    // Setting the flag again makes this service listen. It wants faster taps: 0.3 seconds apart is
    // too slow, 0.1 is not.
    Get<CreativeService>().EnableTripleTap = true;
    TapRepeatedly(0.3);
    EXPECT_TRUE(Get<CreativeService>().IsShowUI);
    // The clicks of a burst count on past three, so it flips once.
    TapRepeatedly(0.1, 6);
    EXPECT_FALSE(Get<CreativeService>().IsShowUI);
    // The gap ends the burst, so the next three taps are counted from one.
    RunFor(0.3);
    TapRepeatedly(0.1);
    EXPECT_TRUE(Get<CreativeService>().IsShowUI);
    int toggles = 0;
    Get<CreativeService>().OnTripleTap.Add({this, [&] { ++toggles; }});
    // Three fingers pressed together, with no release between them, also make one triple tap.
    for (int finger = 0; finger < 3; ++finger) {
        engine::System<engine::Input>().Push({.kind = engine::InputEvent::Kind::Press, .finger = finger});
    }
    RunFrames(3);
    EXPECT_EQ(toggles, 1);
}

TEST_F(Creative, TheLevelFormHidesItselfAndTakesOnlyLevels) {
    StartTemplate();
    std::vector<int> jumps;
    Get<kivo::SignalBus>().Subscribe<ChangeLevelCreativeSignal>(
        {this, [&](const auto& signal) { jumps.push_back(signal.Level); }});
    engine::SceneObject& object =
        Spawn(R"({"include": "CreativeSelectLevelView"})", &Get<kivo::IScreenManager>().CurrentRootScreen());
    EXPECT_FALSE(object.IsActive());

    auto& form = object.RequireComponent<CreativeSelectLevelView>();
    // With the component off, the object can be activated without hiding itself again, which
    // leaves the button within reach.
    form.SetEnabled(false);
    object.SetActive(true);
    RunFrames();
    // Empty text, a fraction, zero and a number too large for an int send no signal, and only 7
    // gets through.
    for (const char* text : {"", "2.5", "0", "99999999999", "7"}) {
        form.inputField->text = text;
        Tap("btnSubmit");
    }
    Shot();
    EXPECT_THAT(jumps, testing::ElementsAre(7));
}

}  // namespace
}  // namespace veyra
