/*
 * Drives the interface with simulated presses, drags, wheel-free taps and typed text, and checks
 * which widget reacts. Input is pushed into the Input system, and the event system acts on it
 * while frames run, so a test that pushes events itself must call RunFrames before it looks at the
 * outcome. IsUsable and Tap find a widget by name and should agree with what a real tap at that
 * spot does. Most widgets are spawned at the centre of the canvas, where kCentre hits them.
 */
#include <fmt/ranges.h>

#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "support/ui_test.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{270, 480};

class UiPointer : public test::UiTest {
protected:
    // Takes the first button found in the object or below it, which must exist. Clicks of all
    // buttons passed here add up in the same counter.
    Button& CountClicksOf(SceneObject& object) {
        Button& button = *object.GetComponentInChildren<Button>();
        button.onClick.Add({this, [this] { ++clicks; }});
        return button;
    }

    int clicks = 0;
};

TEST_F(UiPointer, AClickNeedsPressAndReleaseOnTheButton) {
    Button& button = CountClicksOf(SpawnOnCanvas(R"({"include": "UiButton"})"));
    // Leaving the button before the release, or pressing outside and releasing on it, is no click.
    // Moving 60 pixels within the button still is one.
    Drag(kCentre, {270, 100});
    Drag({270, 100}, kCentre);
    EXPECT_EQ(clicks, 0);
    Drag(kCentre, kCentre + Vec2(60, 0));
    EXPECT_EQ(clicks, 1);

    System<Input>().Press(kCentre);
    RunFrames();
    // The button dies between press and release, so the release must find no target and the count
    // stays at 1.
    Destroy(button.Object());
    RunFrames();
    System<Input>().Release(kCentre);
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, EachObstacleStopsBothTheTapAndTheSearch) {
    SceneObject& view =
        SpawnOnCanvas(R"({"RectTransform": {"anchor": "fill"}, "CanvasGroup": {}, "children": [
        {"include": "UiButton", "name": "btn"}, {"include": "UiDimmer", "active": false}]})");
    Button& button = CountClicksOf(view);
    auto& group = view.RequireComponent<CanvasGroup>();
    SceneObject& dimmer = view.GetTransform().Find("UiDimmer")->Object();
    // Each entry closes and reopens one obstacle and leaves the others open, so a failure points
    // to that obstacle alone.
    const std::function<void(bool)> openings[] = {
        [&](bool isOpen) { button.interactable = isOpen; },
        [&](bool isOpen) { group.interactable = isOpen; },
        [&](bool isOpen) { group.blocksRaycasts = isOpen; },
        [&](bool isOpen) { group.alpha = isOpen ? 1 : 0; },
        [&](bool isOpen) { dimmer.SetActive(!isOpen); },
        [&](bool isOpen) { System<EventSystem>().enabled = isOpen; },
    };
    for (const auto& setOpen : openings) {
        // A count of 1 at the end covers both halves: the tap on the closed button added nothing,
        // and the tap after reopening added one.
        clicks = 0;
        setOpen(false);
        EXPECT_FALSE(IsUsable("btn"));
        TapAt(kCentre);
        setOpen(true);
        Tap("btn");
        EXPECT_EQ(clicks, 1);
    }

    dimmer.SetActive(true);
    // A sorting override lifts the button above the dimmer, which is still active, so the button
    // can be reached again.
    button.Object().AddComponent<SortingOverride>();
    EXPECT_TRUE(IsUsable("btn"));
}

TEST_F(UiPointer, TheSortingLayerComesBeforeTheOrderForTheEyeAndThePointer) {
    Spawn(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 100}, "children": [
        {"include": "UiButton", "name": "back"},
        {"include": "UiButton", "name": "low", "RectTransform": {"at": [0, 200]}}]})");
    Spawn(R"({"RectTransform": {}, "Canvas": {"sortingLayerName": "UI"}, "children": [
        {"include": "UiButton", "name": "front"},
        {"include": "UiButton", "name": "lifted", "RectTransform": {"at": [0, 200]},
         "SortingOverride": {"sortingLayerName": "Top", "sortingOrder": -5}}]})");
    // The widget drawn last may be a part inside a button, so the search climbs to the nearest
    // ancestor that has a Button. It gives an empty name if there is none.
    const auto drawnLast = [] {
        const Transform* at = &System<Interface>().ShownWidgets().back().widget->GetTransform();
        while (at && !at->Object().GetComponent<Button>()) at = at->Parent();
        return at ? at->Object().name : std::string();
    };
    // Some button must lie under the position, as neither the hit nor its parent button is checked
    // for null.
    const auto buttonAt = [](Vec2 position) {
        return System<EventSystem>().HitTest(position)->GetComponentInParent<Button>()->Object().name;
    };
    // The list of layers runs from back to front. The other fields name the button hit at the
    // centre, the one hit 200 pixels higher, and the one drawn on top of everything.
    struct Case {
        std::vector<std::string> layers;
        std::string atCentre;
        std::string above;
        std::string drawnLast;
    };
    // A name that is no layer of the project means the first layer.
    const Case cases[] = {
        {{"Default", "UI", "Top"}, "front", "lifted", "lifted"},
        {{"UI", "Default", "Top"}, "back", "lifted", "lifted"},
        {{"Default", "UI"}, "front", "low", "front"},
        {{"UI", "Default"}, "back", "low", "low"},
    };
    for (const auto& [layers, atCentre, above, last] : cases) {
        System<Interface>().sortingLayers = layers;
        RunFrames();
        const std::string shown = fmt::format("{}", fmt::join(layers, ","));
        EXPECT_EQ(buttonAt(kCentre), atCentre) << shown;
        EXPECT_EQ(buttonAt(kCentre + Vec2(0, 200)), above) << shown;
        EXPECT_EQ(drawnLast(), last) << shown;
    }
}

TEST_F(UiPointer, AClickThatSwitchesInputOffSwallowsASecondTapOfTheSameFrame) {
    Button& button = CountClicksOf(SpawnOnCanvas(R"({"include": "UiButton"})"));
    button.onClick.Add({this, [] { System<EventSystem>().enabled = false; }});
    // Both taps are queued before a frame runs. The first click switches the event system off, and
    // the second tap must then be dropped, not kept for later.
    for (int tap = 0; tap < 2; ++tap) {
        System<Input>().Press(kCentre);
        System<Input>().Release(kCentre);
    }
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, SlidersAndTogglesFollowTheFinger) {
    auto& slider = SpawnOnCanvas(R"({"include": "UiSlider"})").RequireComponent<Slider>();
    // The slider starts in the middle, and 75 pixels add a quarter, so the track is 300 pixels
    // long. The height of the finger plays no part.
    Drag(kCentre, kCentre + Vec2(75, 200));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(slider.knob->ScreenCenter().x, 345, 0.1f);
    // The finger ends far left of the track, and the value stops at 0.
    Drag(kCentre, {0, 480});
    EXPECT_EQ(slider.Value(), 0);

    // The toggle covers the slider at the same spot, so the taps below reach the toggle.
    auto& toggle = SpawnOnCanvas(R"({"include": "UiToggle"})").RequireComponent<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.Add({this, [&](bool isOn) { heard.push_back(isOn); }});
    TapAt(kCentre);
    EXPECT_TRUE(toggle.on->IsActive() && !toggle.off->IsActive());
    TapAt(kCentre);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(UiPointer, ADropdownChoosesOrIsDismissed) {
    auto& dropdown = SpawnOnCanvas(R"({"include": "UiDropdown"})").RequireComponent<Dropdown>();
    dropdown.SetOptions({"Coin", "Key"});
    TapAt(kCentre);
    Tap("Key");
    EXPECT_EQ(dropdown.label->text, "Key");
    TapAt(kCentre);
    // Without this stop, the check that the list has closed could pass on a list that never
    // opened.
    ASSERT_TRUE(IsUsable("Coin"));
    // A tap beside the list closes it and leaves the chosen value alone.
    TapAt({20, 900});
    EXPECT_FALSE(IsUsable("Coin"));
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(UiPointer, AFieldTakesTextOnlyWhileFocused) {
    auto& field = SpawnOnCanvas(R"({"include": "UiInputField"})").RequireComponent<InputField>();
    const auto type = [](const char* text) {
        System<Input>().Push({.kind = InputEvent::Kind::Text, .text = text});
    };
    // Typed before the field has focus, so it must be lost. The same holds for the text typed
    // after the tap elsewhere.
    type("no");
    TapAt(kCentre);
    type("12é");
    // Backspace removes a whole character: é takes two bytes in UTF-8, and none of them may
    // remain.
    System<Input>().Push({.kind = InputEvent::Kind::Backspace});
    TapAt({10, 10});
    type("no");
    RunFrames();
    EXPECT_EQ(field.label->text, "12");
}

}  // namespace
}  // namespace engine
