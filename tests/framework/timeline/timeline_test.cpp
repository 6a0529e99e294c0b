/*
 * Plays small timelines and checks what the player extensions and the track types do to the scene.
 * Stage registers a timeline as a JSON asset and spawns an object whose TimelinePlayer plays it,
 * with other components beside it when a track needs them. The tests then drive the player through
 * the extension functions or directly, let time pass with RunFor, and read component state or the
 * captured log.
 */
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "framework/timeline/counter_tracks.h"
#include "framework/timeline/event_method.h"
#include "framework/timeline/timeline_player_extensions.h"
#include "framework/timeline/timeline_player_helper.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using namespace TimelinePlayerExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

class Hatch : public engine::Component {
public:
    enum class Side { Left, Right };

    // These names are what the part of a HandlerKey after the dot is matched against. The methods
    // append to calls, so a test sees which ran, with what argument and how often.
    static EventMethods Attributes() {
        return {
            {"Open", &Hatch::Open}, {"Swing", &Hatch::Swing}, {"Slam", &Hatch::Slam}, {"Aim", &Hatch::Aim}};
    }

    void Open(int width) { calls += fmt::format("Open({}) ", width); }
    void Swing(Side side) { calls += side == Side::Right ? "Swing(Right) " : "Swing(Left) "; }
    void Slam() { calls += "Slam() "; }
    void Aim(engine::Vec3 /*at*/) { calls += "Aim "; }

    std::string calls;

    DESCRIBE(Hatch, (Component))
};

// Adds nothing of its own: it is the component actually spawned, so the keys Hatch.Open and
// CellarHatch.Open must both find it and the methods it inherits.
class CellarHatch final : public Hatch {
    DESCRIBE(CellarHatch, (Hatch))
};

class TimelineToolsTest : public test::FrameworkTest {
protected:
    TimelineToolsTest() { engine::Types().Add<CellarHatch>(); }

    /// A player of these tracks, with these components beside it.
    TimelinePlayer& Stage(const std::string& tracks, const std::string& components = "") {
        // Numbered keys keep the timelines of one test apart. The first is Show1, which the jump
        // test uses by name to spawn a second player of the same asset.
        const std::string key = fmt::format("Show{}", ++shows_);
        AddAsset(key + ".json", R"({"tracks": [)" + tracks + "]}");
        const std::string player = R"("TimelinePlayer": {"timeline": ")" + key + R"("})";
        // The components text goes in front of the player's own entry, so it must end with a
        // comma.
        return Spawn("{" + components + player + "}").RequireComponent<TimelinePlayer>();
    }

    // Two tracks share the name Cues and the clip name Go, at 1 and at 4, so a jump has two
    // matches until the group Late is muted.
    const std::string markers = R"(
        {"$type": "MarkerTrack", "name": "Cues", "clips": [{"displayName": "Go", "start": 1}]},
        {"$type": "GroupTrack", "name": "Late", "tracks": [
            {"$type": "MarkerTrack", "name": "Cues", "clips": [{"displayName": "Go", "start": 4}]}]})";

private:
    int shows_ = 0;
};

TEST_F(TimelineToolsTest, ARangePausesAtItsEndAndOnceListenersWaitForOneStopEach) {
    TimelinePlayer& player = Stage(markers);
    std::string heard;
    AddOnceCompleteListener(player, {this, [&] {
                                         heard += "a";
                                         AddOnceCompleteListener(player, {this, [&] { heard += "c"; }});
                                     }});
    AddOnceCompleteListener(player, {this, [&] { heard += "b"; }});

    Play(player, 0.0, 1.0);
    // The second range takes the place of the first, so the player passes 1 and pauses just after
    // 2. That pause does not count as a stop: heard is still empty until End.
    Play(player, 0.0, 2.0);
    RunFor(3);
    EXPECT_NEAR(player.time, 2.01, 0.011);
    EXPECT_EQ(player.GetState(), TimelinePlayer::State::Paused);
    EXPECT_TRUE(player.RequireComponent<TimelinePlayerHelper>().RegisteredActions().empty());
    EXPECT_EQ(heard, "");

    End(player);
    // The listener for c is added while the listeners are being called, so it must wait for the
    // next stop instead of joining this one.
    EXPECT_EQ(heard, "ab");
    Play(player, 4.5);
    RunFor(1);
    EXPECT_EQ(heard, "abc");

    PlayTimeScale(player, 0.5f, 1, 1.2);
    // Two seconds at half speed, starting from 1, reach 2.
    RunFor(2);
    EXPECT_NEAR(player.time, 2, 1e-3);
}

TEST_F(TimelineToolsTest, AJumpTakesTheLastUnmutedMatch) {
    TimelinePlayer& player = Stage(markers);
    JumpTo(player, "Cues", "Go");
    EXPECT_EQ(player.time, 4);
    MuteGroup(player, "Late", true);
    JumpTo(player, "Go");
    EXPECT_EQ(player.time, 1);
    // An unknown track leaves the time where it was and logs an error, whereas an unknown clip
    // sends the player to 0 with a warning.
    JumpTo(player, "Nowhere", "Go");
    EXPECT_EQ(player.time, 1);
    JumpTo(player, "Halt");
    EXPECT_EQ(player.time, 0);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("There are multiple 2 tracks & clips to jump to ??", "Clip Halt not found ???"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No track name Nowhere found !"));

    // Muting acts on one player's tracks, not on the shared asset, so a second player of Show1
    // starts unmuted.
    auto& twin = Spawn(R"({"TimelinePlayer": {"timeline": "Show1"}})").RequireComponent<TimelinePlayer>();
    EXPECT_FALSE(GetOutputTrack(twin, 1)->muted);
}

TEST_F(TimelineToolsTest, BadIndicesAndCliplessTracksAreReported) {
    TimelinePlayer& player = Stage(R"({"$type": "SliderTrack", "name": "Bar"})");
    MuteTrack(player, -1, true);
    MuteTrack(player, 1, true);
    SetSlider(player, "Bar", 0, 1);
    Bind(player, -1, &player.Object());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Can't find track -1", "Can't get track index 1", "Track Bar has no clip"));
    EXPECT_THAT(log.TakeInfos(), ElementsAre("Can't get output track at -1 since there are only 1 tracks"));
    // The track exists but is of another type, and that throws, while the bad indices and the
    // missing clip above are merely logged.
    EXPECT_THROW(SetUITextCounter(player, "Bar", 0, 1), engine::InvalidOperationError);
}

TEST_F(TimelineToolsTest, CountersDriveTheirLabelsAndSlider) {
    TimelinePlayer& player = Stage(R"(
        {"$type": "UITextCounterTrack", "name": "Score", "clips": [{}]},
        {"$type": "SliderTrack", "name": "Bar", "clips": [{}]},
        {"$type": "WorldTextCounterTrack", "target": ".", "clips": [
            {"template": {"endValue": 5, "curveType": "Custom", "curve": 0.5, "format": "x{0}"}}]})",
                                   R"("WorldText": {},)");
    SceneObject& widgets = Spawn(R"({"RectTransform": {}, "Text": {}, "Slider": {}})");
    Bind(player, {{"Score", &widgets}, {"Bar", &widgets}});
    SetUITextCounter(player, "Score", 0, 100, "{0} coins");
    SetSlider(player, "Bar", 0.2f, 0.6f);

    player.Play();
    RunFor(0.5);
    EXPECT_EQ(widgets.RequireComponent<engine::Text>().text, "50.833 coins");
    // A clip without a duration lasts 1 second, so after 0.5 the slider is halfway: 0.2 + 0.4 *
    // 0.5 = 0.4. The world text's flat curve gives 5 * 0.5 = 2.5, shown as 2.
    EXPECT_NEAR(widgets.RequireComponent<engine::Slider>().Value(), 0.4f, 1e-4);
    EXPECT_EQ(player.RequireComponent<engine::WorldText>().text, "x2");
}

TEST_F(TimelineToolsTest, ATimeScaleClipLetsGoWhenItEndsOrIsPaused) {
    // The marker tracks run on to 5, so the player is still playing when the scale clip is over
    // and the scale is given back by the clip's end, not by a stop.
    TimelinePlayer& player =
        Stage(markers + R"(, {"$type": "TimeScaleTrack", "clips": [{"template": {"timeScale": 0.5}}]})");
    player.Play();
    RunFor(1);
    player.Pause();
    EXPECT_EQ(engine::Time().scale, 1);
    player.Play();
    EXPECT_EQ(engine::Time().scale, 0.5f);
    // The timeline itself runs at half speed: 1 second brought it to 0.5, and 1.1 more bring it to
    // 1.05, just past the clip's end at 1.
    RunFor(1.1);
    EXPECT_EQ(engine::Time().scale, 1);
}

TEST_F(TimelineToolsTest, ATimeMachineLoopsBackToTheFirstMarkerOfItsLabel) {
    TimelinePlayer& player = Stage(R"({"$type": "TimeMachineTrack", "clips": [
        {"start": 1, "markerLabel": "Top"}, {"start": 2, "markerLabel": "Top"},
        {"start": 2.5, "duration": 0.1, "action": "Pause"},
        {"start": 2.6, "duration": 0.1, "action": "JumpToTime", "condition": "Never"},
        {"start": 3, "action": "JumpToMarker", "markerToJumpTo": "Top"}]})");
    player.Play();
    RunFor(5.5);
    // Play reaches 3 after 3 seconds, jumps to 1, reaches 3 again at 5 and jumps once more, so 0.5
    // seconds later it stands at 1.5. Going back to the second Top would give 2.5. The two clips
    // between do not hold it up.
    EXPECT_NEAR(player.time, 1.5, 0.05);
    EXPECT_EQ(GetOutputTrack(player, 0)->Clips().front()->displayName, "● Top");
}

TEST_F(TimelineToolsTest, AnAnimationClipStartsItsStateOnce) {
    AddAsset("Rise.json", R"({"tracks": [
        {"$type": "KeyframeTrack", "target": ".", "property": "position", "keys": [[0, [0]], [4, [4]]]}]})");
    TimelinePlayer& player =
        Stage(R"({"$type": "CustomAnimationTrack", "target": ".", "clips": [{"duration": 2,
        "template": {"animationName": "Up", "startTime": 3, "speed": 2, "wrapMode": "PingPong", "crossFade": true}}]})",
              R"("Animation": {"enabled": false, "states": [{"name": "Up", "timeline": "Rise"}]},)");
    player.Play();
    RunFor(1.5);
    // The state starts at 3 and moves 2 * 1.5 = 3 further, to 6; on a track of length 4 PingPong
    // folds that back to 2. Starting the state again at each frame would keep it near 3.
    EXPECT_NEAR(player.GetTransform().Position().y, 2, 0.05f);
}

TEST_F(TimelineToolsTest, EventClipsCallMethodsByName) {
    struct Case {
        std::string key;
        std::optional<std::string> argument;
        std::string calls;
        std::string error;
    };
    // An argument that is no number becomes 0, and an enum is given by its value. A method whose
    // parameters do not fit the clip is passed over without an error, unlike a key that cannot be
    // parsed or whose type is not found.
    const Case cases[] = {
        {"Hatch.Open", "2", "Open(2) ", ""},
        {"CellarHatch.Open", "x", "Open(0) ", ""},
        {"Hatch.Swing", "1", "Swing(Right) ", ""},
        {"Hatch.Slam", {}, "Slam() ", ""},
        {"Hatch.Slam", "1", "", ""},
        {"Hatch.Aim", "1", "", ""},
        {"NONE", {}, "", ""},
        {"Hatch.", {}, "", "Unable to parse callback method: Hatch."},
        {"Gate.Open", {}, "", "Unable to find target behaviour: key Gate.Open typename Gate"},
    };
    for (const auto& [key, argument, calls, error] : cases) {
        SCOPED_TRACE(key);
        // The clip lasts a thousandth of a second, so play may step right over it between two
        // frames and must still make the call.
        TimelinePlayer& player = Stage(
            fmt::format(
                R"({{"$type": "TimelineEventTrack", "target": ".", "clips": [{{"start": 0.105, "duration": 0.001,
                           "template": {{"HandlerKey": "{}", "IsMethodWithParam": {}, "ArgValue": "{}"}}}}]}})",
                key, argument.has_value(), argument.value_or("")),
            R"("CellarHatch": {},)");
        // The player is put on the clip's own start first, yet one call in all is expected, the
        // one made by the play from 0.
        Reset2(player, 0.105);
        Play(player, 0.0);
        RunFor(0.5);
        EXPECT_EQ(player.RequireComponent<Hatch>().calls, calls);
        EXPECT_THAT(fmt::to_string(fmt::join(log.TakeErrors(), "")),
                    error.empty() ? testing::Matcher<std::string>("") : HasSubstr(error));
    }
}

}  // namespace
}  // namespace kivo
