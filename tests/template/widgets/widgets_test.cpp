/*
 * Runs the template's widgets and device services inside a started game and compares what they
 * show after a set number of frames or seconds. Most widget tests spawn a prefab from JSON under
 * the current root screen, drive it through its own methods, taps or the inventory, let time pass
 * and then read its fields. Timing is part of what is tested, so the RunFor and RunFrames amounts
 * and the expected values belong together. The last tests share the same fixture under another
 * name, and a few plain tests need no running game at all.
 */
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/device/haptics.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "services/remote_config/remote_config.h"
#include "support/template_test.h"
#include "template/chance/veyra_extension.h"
#include "template/currency/currency_view.h"
#include "template/device/internet_service.h"
#include "template/device/world_time_response.h"
#include "template/features/feature_config.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/layout/adjust_size_box_collider.h"
#include "template/settings/setting_data_controller.h"
#include "template/widgets/blend_button.h"
#include "template/widgets/choice_slider.h"
#include "template/widgets/fps.h"
#include "template/widgets/lucky_bar_view.h"

namespace veyra {
namespace {

using engine::System;
using testing::ElementsAre;

class Widgets : public test::TemplateTest {
protected:
    // The template is already running when a test body begins, so the bodies can resolve services
    // and spawn widgets straight away.
    Widgets() { StartTemplate(); }

    template <class T>
    T& Place(std::string_view json) {
        // Spawned below the root screen that is current at the time of the call, so a widget has
        // to be placed again after a scene change.
        return Spawn(json, &Get<kivo::IScreenManager>().CurrentRootScreen()).RequireComponent<T>();
    }
    VeyraInventoryDataController& Inventory() const { return Get<VeyraInventoryDataController>(); }
    // Spawns another button on each call; it is the place from which the coins fly.
    engine::RectTransform& Source() {
        return Place<engine::RectTransform>(R"({"include": "UiButton", "RectTransform": {"at": [0, -250]}})");
    }
};

TEST_F(Widgets, CoinsFlyToTheCounterWhichThenCountsUpEvenWhileTimeStands) {
    const auto& counter = Place<VeyraCurrencyView>(R"({"include": "UiCoinCounter"})");
    const engine::Text& amount = *counter.currencyValueText;
    // With the scale at 0, everything below can only move if the flight and the counting run on
    // unscaled time.
    engine::Time().scale = 0;
    int landed = 0;
    Inventory().AddCurrency(
        100, "Coin", "test",
        {.startAnimationRect = Source(), .onCompleteEachItem = {this, [&] { ++landed; }}});
    RunFor(1.25);
    Shot();
    // The inventory already holds 100, but the counter keeps its old number until the first coin
    // lands.
    EXPECT_EQ(amount.text, "0");
    EXPECT_EQ(landed, 0);

    RunFor(0.6);
    // At 1.85 seconds the count is under way, so the text lies strictly between 0 and 100.
    EXPECT_THAT(std::stoi(amount.text), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    EXPECT_EQ(amount.color, counter.gainColor);

    // Paid in the middle of the count upwards: the color turns at once and the counter then
    // settles on 100 - 30 = 70.
    Inventory().PayCurrency(30, "Coin", "test");
    EXPECT_EQ(amount.color, counter.lossColor);
    RunFor(2);
    EXPECT_EQ(amount.text, "70");
    // The color and icon scale must return to their defaults, or each gain would leave its mark on
    // the counter.
    EXPECT_EQ(amount.color, engine::Color());
    EXPECT_EQ(counter.CurrencyIcon->LocalScale(), engine::Vec3(1));
    // The number of flying coins may vary, and the callback runs once for each of them, not once
    // per payment.
    EXPECT_THAT(landed, testing::AllOf(testing::Ge(6), testing::Le(9)));
    // No flying coin may be left behind in the overlay.
    EXPECT_TRUE(Get<kivo::IScreenManager>().CurrentOverlayRoot().Children().empty());
}

TEST_F(Widgets, AFlightNeedsACounterAndSurvivesASceneChangeAtAnyMoment) {
    int finished = 0;
    // Subscribed on the project's bus, which keeps delivering through the four scene changes
    // below.
    Project().Resolve<kivo::SignalBus>().Subscribe<OnFinishCurrencyAnimationSignal>(
        {this, [&] { ++finished; }});
    Inventory().AddCurrency(1, "Coin", "test", {.startAnimationRect = Source()});
    RunFor(3);
    // Without a counter there is nowhere to fly to, and no finish is announced.
    EXPECT_EQ(finished, 0);

    // The scene changes before the first frame of the flight, soon after its start, halfway, and
    // after 85 frames, about 1.4 seconds at 60 frames a second.
    for (const int frames : {0, 5, 30, 85}) {
        Place<VeyraCurrencyView>(R"({"include": "UiCoinCounter"})");
        Inventory().AddCurrency(1, "Coin", "test", {.startAnimationRect = Source()});
        RunFrames(frames);
        ChangeScene();
        RunFor(3);
    }
    // One finish for each of the four rounds, so a flight cut short by the scene change still
    // reports, and none reports twice.
    EXPECT_EQ(finished, 4);
}

TEST_F(Widgets, TheChoiceSliderReportsWhatItPointsAt) {
    auto& choices = Place<VeyraChoiceSlider>(R"({"include": "UiChoiceSlider"})");
    std::vector<int> seen;
    // Set before the slider starts, so that the first index, 0, is recorded too.
    choices.OnChoiceChanged = {this, [&](int index) { seen.push_back(index); }};
    choices.RestartSlider();
    RunFor(1.5);
    choices.StopSlider();
    RunFor(1);
    // Seven choices, indexed 0 to 6: the pointer runs up, turns and comes back to 3. The turn
    // reports 6 only once, and the second after StopSlider() adds nothing.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 5, 6, 5, 4, 3));
    const engine::Rect middle =
        engine::RectOf(*choices.layoutGroup->GetTransform().Children()[3]).WorldRect();
    // The rectangle's own center supplies y, so only the knob's horizontal position is tested.
    EXPECT_TRUE(middle.Contains({choices.slider->knob->Position().x, middle.Center().y}));

    // The two blend buttons and the lucky bar are here for the screenshot below; nothing else in
    // this test reads them.
    Place<VeyraBlendButton>(R"({"include": "UiBlendButton", "RectTransform": {"at": [-90, 200]}})")
        .Init(true);
    Place<VeyraBlendButton>(R"({"include": "UiBlendButton", "RectTransform": {"at": [90, 200]}})")
        .Init(false);
    Place<VeyraLuckyBarView>(R"({"include": "UiLuckyBar", "RectTransform": {"at": [0, -220]}})")
        .BindData(100, 2000, 5, engine::Ease::Linear);
    RunFor(0.4);
    Shot();

    for (const engine::Transform* choice : choices.layoutGroup->GetTransform().Children())
        engine::Destroy(choice->Object());
    RunFrames(2);
    // With all choices gone the index is -1, but the callback is not called with it: the last
    // reported index stays 3.
    EXPECT_EQ(choices.ChoiceIndex(), -1);
    EXPECT_EQ(seen.back(), 3);
}

TEST_F(Widgets, ABlendButtonIgnoresPressesWhileItSlides) {
    auto& blend = Place<VeyraBlendButton>(R"({"include": "UiBlendButton"})");
    blend.Object().name = "blend";
    blend.Init(true);
    Tap("blend");
    // This press lands while the first is still sliding the button off. Were it accepted, the
    // button would end up on again.
    TapAt(engine::RectOf(blend).ScreenCenter());
    RunFor(1);
    EXPECT_EQ(blend.slider->Value(), 0);
    EXPECT_EQ(blend.handle->sprite.Key(), blend.OffSprite.Key());
    // The block lasts only as long as the slide; afterwards the button takes presses again.
    EXPECT_TRUE(IsUsable("blend"));
}

TEST_F(Widgets, TheLuckyBarPaysMostInTheMiddleAndRoundsHalvesToEven) {
    auto& bar =
        Place<VeyraLuckyBarView>(R"({"include": "UiLuckyBar", "VeyraLuckyBarView": {"duration": 1}})");
    bar.BindData(0, 2000, 500, engine::Ease::Linear);
    // Half of the one-second duration puts the linear slide in the middle of the bar, where the
    // full 2000 is paid. The further 0.4 seconds show that Pause() holds it there.
    RunFor(0.5);
    bar.Pause();
    RunFor(0.4);
    EXPECT_EQ(bar.txtCoin->text, "+2,000");
    // Both ends get the same raw value, so the position on the bar does not matter. In steps of 5,
    // 12.5 is 2.5 steps and rounds to 2, giving 10; 17.5 is 3.5 steps and rounds to 4, giving 20.
    // Rounding halves up would give 15 for the first.
    for (const auto& [raw, coin] : {std::pair{12.5f, 10.f}, {17.5f, 20.f}}) {
        bar.BindData(raw, raw, 5, engine::Ease::Linear);
        RunFrames();
        EXPECT_EQ(bar.Coin(), coin);
    }
}

TEST_F(Widgets, TheResponsiveCameraAlwaysStartsFromItsAuthoredSize) {
    const engine::SceneObject& object = Spawn(R"({"Camera": {"orthographic": true, "orthographicSize": 10},
        "EdgeCollider": {}, "ResponsiveCamera": {"autoAddCameraEdgeCollider": true}})");
    // The expected sizes fit 10 * height / 960, but never less than the authored 10: 1170 gives
    // 12.19, 1172 gives 12.21, and 720 would give 7.5 and so stays at 10. Working from the
    // previous size instead would leave the last case too large.
    for (const auto& [height, size] : {std::pair{1170, 12.19f}, {1172, 12.21f}, {720, 10.f}}) {
        System<engine::Display>().height = height;
        RunFrames(2);
        EXPECT_NEAR(object.RequireComponent<engine::Camera>().orthographicSize, size, 0.01f);
        EXPECT_NEAR(object.RequireComponent<engine::EdgeCollider>().Points().at(2).y, size, 0.01f);
        // Still four after every resize, so the edge boxes are reused or replaced and do not pile
        // up.
        EXPECT_EQ(object.GetComponentsInChildren<engine::BoxCollider>().size(), 4);
    }
}

TEST_F(Widgets, ABoxColliderFollowsItsRectangle) {
    const auto& box = Place<engine::BoxCollider>(
        R"({"RectTransform": {"pivot": [0, 1]}, "BoxCollider": {}, "AdjustSizeBoxCollider3DWithRectTransform": {}})");
    engine::RectOf(box).SetSize({40, 20});
    RunFrames();
    EXPECT_EQ(box.size, engine::Vec3(40, 20, 1));
    // The pivot is the top left corner, so the middle of a 40 by 20 rectangle lies 20 to the right
    // of it and 10 below.
    EXPECT_EQ(box.center, engine::Vec3(20, -10, 0));
}

TEST_F(Widgets, TheFrameRateShowsOnlyOnceSwitchedOnAgain) {
    const auto& label = Place<engine::Text>(R"({"include": "VeyraFps"})");
    RunFrames(2);
    // The label hides itself after the start; switching it on by hand must then last.
    EXPECT_FALSE(label.Object().IsActive());
    label.Object().SetActive(true);
    RunFor(3);
    // 1000 ms / 60 frames = 16.7 ms.
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
}

TEST_F(Widgets, ARollingPickEndsOnTheChosenItem) {
    int cycles = 0;
    std::vector<int> picked;
    const auto roll = [&](std::vector<int> items) {
        return VeyraExtension::GachaItemWithTimer(engine::Lifetime(this), std::move(items),
                                                  {this, [&](int item) { picked.push_back(item); }},
                                                  {this, [&] { ++cycles; }}, 1, 0.25f, 1);
    };
    Await(roll({4, 5, 6}));
    // Checked before the next roll, because all rolls share this counter.
    EXPECT_EQ(cycles, 5);
    roll({7, 8}).Cancel();
    RunFor(2);
    // The 5 is the item at index 1 of the first roll. The cancelled roll adds nothing, even after
    // two seconds.
    EXPECT_THAT(picked, ElementsAre(5));
    EXPECT_THROW(Await(roll({})), engine::ArgumentError);
}

TEST(VeyraExtension, OnlyNoTextOrNoCharactersIsNullOrEmpty) {
    // Nothing is trimmed, so a blank counts as text. The null character is built with a length of
    // one, since as a plain literal it would end the string and leave it empty.
    for (const auto& [text, isNullOrEmpty] : {std::pair<std::optional<std::string>, bool>{std::nullopt, true},
                                              {"", true},
                                              {" ", false},
                                              {std::string(1, '\0'), false},
                                              {"0", false}}) {
        EXPECT_EQ(VeyraExtension::IsNullOrEmpty(text), isNullOrEmpty) << text.value_or("none");
    }
}

TEST(InternetServiceDays, AreWholeDaysOfClockNotDatesOfTheCalendar) {
    // Starts at 20:00, so the next day begins at 20:00 and not at midnight: 19:59 on January 2 is
    // a minute short of 24 hours, 20:00 is exactly enough. From 23:00 to 8:00 crosses midnight but
    // is only 9 hours. A time that runs backwards is never a different day.
    const engine::DateTime monday(2024, 1, 1, 20);
    const struct {
        engine::DateTime from, to;
        bool isDifferentDay;
    } cases[] = {
        {monday, engine::DateTime(2024, 1, 2, 19, 59), false},
        {monday, engine::DateTime(2024, 1, 2, 20), true},
        {engine::DateTime(2024, 1, 1, 23), engine::DateTime(2024, 1, 2, 8), false},
        {engine::DateTime(2024, 1, 9), monday, false},
        {engine::DateTime(), monday, true},
        {engine::DateTime(), engine::DateTime::Max(), true},
        {engine::DateTime::Max(), engine::DateTime(), false},
    };
    const InternetService internet;
    for (const auto& [from, to, isDifferentDay] : cases) {
        EXPECT_EQ(internet.IsDifferentDay(from, to), isDifferentDay)
            << from.ToString() << " " << to.ToString();
    }
}

TEST(WorldTimeResponse, ReadsAServicesAnswerAndWritesItBackUnderTheSameNames) {
    // Carries two fields that the response does not keep; reading must pass over them, and they
    // are absent when it is written back.
    const std::string answer = R"({"abbreviation": "CET", "datetime": "2024-01-01T20:00:00.1+01:00",)"
                               R"( "utc_datetime": "2024-01-01T19:00:00.1+00:00", "unixtime": 1704135600})";
    WorldTimeResponse response;
    engine::ReadJsonText(engine::RefTo(response), answer);
    // The times stay as text, with their fraction and offset untouched.
    EXPECT_EQ(response.datetime, "2024-01-01T20:00:00.1+01:00");
    EXPECT_EQ(response.utc_datetime, "2024-01-01T19:00:00.1+00:00");
    EXPECT_EQ(engine::ToJson(engine::RefTo(response)),
              engine::ParseJson(R"({"datetime": "2024-01-01T20:00:00.1+01:00",)"
                                R"( "utc_datetime": "2024-01-01T19:00:00.1+00:00"})"));
}

using DeviceFacts = Widgets;

TEST_F(DeviceFacts, VibrationFollowsThePlayersSetting) {
    std::vector<engine::HapticPreset> felt;
    System<engine::Haptics>().played.Add(
        {this, [&](engine::HapticPreset preset) { felt.push_back(preset); }});
    auto& vibration = Get<IVibrationService>();
    vibration.PlayPresetType(VibrationPresetType::HeavyImpact);
    vibration.PlayPresetType(VibrationPresetType::None);
    // A value outside the enum is refused with an exception, unlike None, which quietly plays
    // nothing.
    EXPECT_THROW(vibration.PlayPresetType(VibrationPresetType{9}), engine::OutOfRangeError);
    Get<VeyraSettingDataController>().SetVibrationOnOff();
    vibration.PlayPresetType(VibrationPresetType::Success);
    // Only the first call is felt: None has no effect, and Success comes after the setting was
    // switched off.
    EXPECT_THAT(felt, ElementsAre(engine::HapticPreset::HeavyImpact));
}

TEST_F(DeviceFacts, ReachabilityIsSampledInRealTime) {
    engine::Time().scale = 0;
    System<engine::Device>().settings.isReachable = false;
    // The device is already offline, but the service still gives its last sample. The next one
    // must arrive within 2.1 real seconds, although game time stands still.
    EXPECT_TRUE(Get<IInternetService>().IsInternetAvailable());
    RunFor(2.1);
    EXPECT_FALSE(Get<IInternetService>().IsInternetAvailable());
}

TEST_F(DeviceFacts, FeatureFlagsFollowTheFirstFetchOnly) {
    struct Remote final : kivo::IRemoteConfig {
        // Naming a key to switch off also completes the fetch, so before the first pass of the
        // loop below nothing counts as fetched.
        bool IsConfigFetchedSucceed() const override { return !switchedOff.empty(); }
        bool GetRemoteConfigBoolValue(const std::string& key, bool fallback) const override {
            return key != switchedOff && fallback;
        }
        std::string GetRemoteConfigStringValue(const std::string&, const std::string&) const override {
            return "";
        }
        int GetRemoteConfigIntValue(const std::string&, int) const override { return 0; }
        float GetRemoteConfigFloatValue(const std::string&, float) const override { return 0; }

        std::string switchedOff;
    } remote;
    VeyraFeatureConfig features(remote);
    features.Initialize();
    // The first pass fetches with VFX off. In the second the remote would answer VFX on and SFX
    // off, yet both flags must keep what the first fetch gave them.
    for (const char* key : {"IsVFXEnable", "IsSFXEnable"}) {
        remote.switchedOff = key;
        RunFrames(2);
        EXPECT_FALSE(features.IsVFXEnable);
        EXPECT_TRUE(features.IsSFXEnable);
    }
}

}  // namespace
}  // namespace veyra
