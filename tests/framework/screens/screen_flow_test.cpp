/*
 * Plays whole screen flows in a started framework and checks which screen is current, what is
 * visible and whether input is on. The sample presenters wrap the real screen and popup bases and
 * write bind, dispose, cover and uncover with their letter into a shared Trace, which TakeTrace
 * reads and empties. Tests open screens through the screen manager or the action queue, then
 * advance frames or seconds to stop a transition midway or let it finish. Assets are small JSON
 * texts added by the fixture or by the test itself.
 */
#include "engine/animation/transform_tweens.h"
#include "engine/audio/audio_system.h"
#include "engine/core/type_registry.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/screens/notice/notification_popup.h"
#include "framework/screens/queue/game_queue_action_context.h"
#include "framework/screens/scene_director.h"
#include "framework/screens/screen_manager_installer.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
    std::string text;
};

struct PlainView : BaseView {
    engine::Handle<engine::Button> btnClose;

    DESCRIBE(PlainView, (BaseView), btnClose)
};

struct FramedView final : PlainView {
    DESCRIBE(FramedView, (PlainView))
};

// Adds the trace to either presenter base, with Name telling the instances apart. OnViewReady runs
// the base first and then connects the close button, if the view has one, so that a tap closes the
// presenter.
template <class Base, char Name>
struct Traced : Base {
    Traced(SignalBus& signalBus, ILogService& logger) : Base(signalBus, logger) {}

    void Note(std::string_view what) { engine::System<Trace>().text += fmt::format("{}{} ", what, Name); }
    void OnViewReady() override {
        Base::OnViewReady();
        if (this->View().btnClose) this->View().btnClose->onClick.Add({this, &Traced::CloseView});
    }
    engine::Task<> BindData() override {
        Note("bind");
        return {};
    }
    void Dispose() override { Note("dispose"); }
    void OnOverlap(bool isOverlap) override { Note(isOverlap ? "cover" : "uncover"); }

    // The two alphas are multiplied, so the view counts as visible only when both groups are fully
    // opaque. It needs at least two canvas groups, which the included base assets have to supply.
    bool IsVisible() const {
        const auto groups = this->View().Object().template GetComponentsInChildren<engine::CanvasGroup>();
        return groups[0]->alpha * groups[1]->alpha == 1;
    }

    DESCRIBE(Traced, (Base))
};

template <char Name>
struct Screen final : Traced<BaseScreenPresenter<PlainView>, Name> {
    using Base = Traced<BaseScreenPresenter<PlainView>, Name>;
    using Base::Base;
    // The fixture adds no asset named Missing, so creating the screen named ? fails until a test
    // adds one.
    static auto Attributes() { return ScreenInfoAttribute{Name == '?' ? "Missing" : "Plain"}; }

    DESCRIBE(Screen, (Base))
};

template <char Name, bool IsOverlay = false>
struct Popup final : Traced<BasePopupPresenter<FramedView>, Name> {
    using Base = Traced<BasePopupPresenter<FramedView>, Name>;
    using Base::Base;
    static auto Attributes() {
        return PopupInfoAttribute{.AddressableScreenPath = "Framed", .IsOverlay = IsOverlay};
    }

    DESCRIBE(Popup, (Base))
};

using A = Screen<'A'>;
using B = Screen<'B'>;
using P = Popup<'P'>;

struct ScreenFlow : test::FrameworkTest {
    ScreenFlow() {
        engine::Types().Add<PlainView, FramedView>();
        AddAsset("Plain.json", R"({"include": "UiScreen", "PlainView": {}})");
        AddAsset("Framed.json", R"({"include": "UiPopupScreen", "FramedView": {}})");
        AddAsset("Next.json", R"({"children": [{"SceneScope": {}}, {"include": "UiRootCanvas"}]})");
        StartFramework();
        RunFrames();
    }

    IScreenManager& Screens() { return Project().Resolve<IScreenManager>(); }
    GameQueueActionContext& Queue() { return Project().Resolve<GameQueueActionContext>(); }
    ScreenPresenterPtr Current() { return Screens().CurrentActiveScreen().Value(); }
    template <class T>
    std::shared_ptr<T> Open() {
        return Await(Screens().OpenScreen<T>());
    }
    static std::string TakeTrace() { return std::exchange(engine::System<Trace>().text, {}); }
    static bool IsInputOn() { return engine::System<engine::EventSystem>().enabled; }
};

TEST_F(ScreenFlow, ScreensHideEachOtherAndPopupsOnlyCover) {
    int shows = 0;
    Get<SignalBus>().Subscribe<ScreenShowSignal>({this, [&] { ++shows; }});
    const auto a = Open<A>();
    const auto b = Open<B>();
    const auto popup = Open<P>();
    // A screen replaces the one before it, which is disposed after the new one has bound. The
    // popup merely covers B, so B stays bound and visible.
    EXPECT_EQ(TakeTrace(), "bindA bindB disposeA bindP coverB ");
    EXPECT_EQ(a->ScreenId(), "/PlainView");
    EXPECT_TRUE(!a->IsVisible() && b->IsVisible() && popup->IsVisible());

    Tap("btnClose");
    EXPECT_FALSE(IsInputOn());
    RunFor(1);
    EXPECT_EQ(TakeTrace(), "uncoverB disposeP ");
    EXPECT_EQ(shows, 3);
    // A closed popup is not destroyed; its view is parked under the hidden root.
    EXPECT_EQ(popup->GetViewParent(), &Screens().CurrentHiddenRoot());

    Await(Screens().CloseCurrentScreen());
    RunFor(1);
    EXPECT_EQ(TakeTrace(), "bindA disposeB ");
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(a->IsVisible() && IsInputOn());
    EXPECT_EQ(Open<A>(), a);
    // Three openings and the return to A make four. Opening A while it is already current hands
    // back the same presenter and signals nothing.
    EXPECT_EQ(shows, 4);
}

TEST_F(ScreenFlow, InterruptedTransitionsEndInTheLatestState) {
    const auto a = Await(Screens().GetScreen<A>());
    const auto opening = a->OpenViewAsync();
    RunFrames(2);
    const auto closing = a->CloseViewAsync();
    // The interrupted opening has to finish at once, or whoever awaits it would hang.
    EXPECT_TRUE(opening.IsDone());
    RunFrames(2);
    Await(a->OpenViewAsync());
    EXPECT_TRUE(closing.IsDone() && a->IsVisible() && IsInputOn());
    // Each opening binds, but the interrupted closing never got as far as dispose.
    EXPECT_EQ(TakeTrace(), "bindA bindA ");
    EXPECT_EQ(Current(), a);

    const auto popup = Await(Screens().GetScreen<P>());
    popup->OpenViewAsync();
    // Hiding has to win over the intro still under way: after a full second the popup must not
    // have faded back in.
    popup->HideView();
    RunFor(1);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ScreenFlow, APopupUncoveredDuringItsOwnOutroStillCloses) {
    const auto a = Open<A>();
    const auto lower = Open<P>();
    Open<Popup<'Q'>>()->CloseView();
    RunFrames(2);
    // Two frames leave Q in the middle of its outro, so both closings overlap. When Q finishes, P
    // is uncovered while on its way out, and that must not bring it back.
    lower->CloseView();
    RunFor(1);
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(!lower->IsVisible() && IsInputOn());
}

TEST_F(ScreenFlow, ACleanUpAbandonsCreationsAndQueuedScreensAndSparesTheirSuccessors) {
    const auto old = Open<A>();
    bool isActionComplete = false;
    Queue().AddScreenToQueueAction<P>()->OnComplete.Add({this, [&] { isActionComplete = true; }});
    RunFor(1);
    AddAsset("Missing.json", R"({"include": "Plain"})");
    const auto creation = Screens().GetScreen<Screen<'?'>>();
    // Guards the premise: the clean-up below has to meet an open queued popup and an unfinished
    // creation, otherwise the test would prove nothing.
    ASSERT_FALSE(isActionComplete || creation.IsDone());

    Screens().CleanUpAllScreen();
    RunFor(1);
    EXPECT_TRUE(isActionComplete);
    EXPECT_EQ(creation.Status(), engine::TaskStatus::Cancelled);
    EXPECT_EQ(Screens().CurrentRootScreen().Children().size(), 2u);

    const auto successor = Open<A>();
    // The old view outlives the clean-up. Destroying it this late must not remove the successor,
    // which the manager now holds for the same type.
    old->View().DestroySelf();
    RunFrames();
    EXPECT_EQ(Await(Screens().GetScreen<A>()), successor);
}

TEST_F(ScreenFlow, AFailedCreationCanBeTriedAgain) {
    EXPECT_THROW(Open<Screen<'?'>>(), engine::NotFoundError);
    AddAsset("Missing.json", R"({"RectTransform": {}, "PlainView": {}})");
    const auto first = Screens().OpenScreen<Screen<'?'>>();
    // The second request arrives while the first may still be running, and both get one presenter.
    // The missing transition component is therefore reported once.
    EXPECT_EQ(Open<Screen<'?'>>(), Await(first));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can not find UIScreenTransition component in Missing screen"));
    EXPECT_TRUE(Screens().CloseCurrentScreen().IsDone());
}

TEST_F(ScreenFlow, ASceneChangeAtAnyMomentLeavesACleanSlate) {
    for (int frames = 0; frames < 45; ++frames) {
        const auto a = Open<A>();
        Queue().AddScreenToQueueAction<P>();
        const auto opening = Screens().OpenScreen<Popup<'O', true>>();
        RunFrames(frames);
        // Each round changes the scene at another moment, and the later rounds also have a closing
        // under way. For frames = 30, the closing starts after 30 frames and gets 30 % 4 = 2 more
        // before the load.
        if (frames > 25) Screens().CloseCurrentScreen();
        RunFrames(frames % 4);
        Await(Project().Resolve<SceneDirector>().LoadSingleSceneBySceneManagerAsync("Next"));
        RunFrames();
        ASSERT_TRUE(opening.IsDone() && IsInputOn() && a->IsDropped()) << frames;
        ASSERT_EQ(Current(), nullptr) << frames;
        ASSERT_TRUE(Screens().CurrentRootScreen().Children().empty()) << frames;
    }
}

TEST_F(ScreenFlow, TheDirectorBracketsALoadAndKeepsASceneLoadedTwice) {
    std::string signals;
    auto& bus = Project().Resolve<SignalBus>();
    bus.Subscribe<StartLoadingNewSceneSignal>({this, [&] { signals += "("; }});
    bus.Subscribe<FinishLoadingNewSceneSignal>({this, [&] { signals += ")"; }});
    auto& director = Project().Resolve<SceneDirector>();
    Await(director.LoadSingleSceneAsync("Next"));
    Await(director.LoadSingleSceneAsync("Next"));
    RunFrames(2);
    EXPECT_EQ(Open<A>()->ScreenId(), "Next/PlainView");
    EXPECT_THROW(Await(director.LoadSingleSceneAsync("Nowhere")), engine::NotFoundError);
    // The two loads of the same scene each open and close a bracket. The failed one has announced
    // its start but never finishes, which leaves the last bracket open.
    EXPECT_EQ(signals, "()()(");
}

TEST_F(ScreenFlow, OverlaysCloseTogetherButNeverTheBottom) {
    const auto bottom = Open<Popup<'1', true>>();
    const auto top = Open<Popup<'2', true>>();
    EXPECT_EQ(top->GetViewParent(), &Screens().CurrentOverlayRoot());
    Await(Screens().CloseAllLastOverlayScreenAsync());
    // Closing the overlays together stops at the bottom one, even though it is an overlay too;
    // CloseAllScreen spares nothing.
    EXPECT_EQ(Current(), bottom);
    Screens().CloseAllScreen();
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ScreenFlow, AManualScreenUsesTheViewInTheScene) {
    ChangeScene([&](engine::ContainerBuilder& builder) {
        // The view has to stand under the root with the name of the screen's path before
        // InitScreenManually looks for it. No object is called Missing, so the second call only
        // logs an error.
        Spawn(R"({"include": "Plain"})", &Screens().CurrentRootScreen()).name = "Plain";
        InitScreenManually<A>(builder, true);
        InitScreenManually<Screen<'?'>>(builder);
    });
    EXPECT_EQ(TakeTrace(), "bindA ");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("The Missing object may be not instantiated in the RootUICanvas!!!"));
    Open<A>()->DestroyView();
    RunFrames();
    EXPECT_TRUE(Screens().CurrentRootScreen().Children().empty());
    // The view placed in the scene is gone, so this opening has to build a new one.
    EXPECT_TRUE(Open<A>()->IsVisible());
}

TEST_F(ScreenFlow, QueuedScreensTakeTurnsAndAFailureStallsNothing) {
    // With no screen open yet, there is no current location to queue the popup for.
    EXPECT_THROW(Queue().AddScreenToQueueAction<P>(), engine::InvalidOperationError);
    Open<A>();
    Queue().AddScreenToQueueAction<Screen<'?'>>("broken");
    Queue().AddScreenToQueueAction<P>()->SetDependActions({"broken"});
    // Q and R share an id, and the later one takes the place of the earlier: the trace shows bindR
    // but never bindQ. P runs although the action it depends on failed.
    Queue().AddScreenToQueueAction<Popup<'Q'>>("same");
    Queue().AddScreenToQueueAction<Popup<'R'>>("same");
    TakeTrace();
    RunFor(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_EQ(TakeTrace(), "bindP coverA ");
    Tap("btnClose");
    RunFor(1);
    EXPECT_EQ(TakeTrace(), "uncoverA disposeP bindR coverA ");
}

TEST_F(ScreenFlow, OtherActionsWaitForTheirLocationAndTheirTurn) {
    std::string order;
    const auto note = [&](const char* id) {
        return Queue().AddCommonActionToQueueAction({this, [&order, id] { order += id; }}, id, "/PlainView");
    };
    engine::Transform& moved = Spawn("{}").GetTransform();
    Queue().AddTweenToQueueAction(engine::Move(moved, {1, 0, 0}, 1), "move", "/PlainView");
    note("a");
    Queue().SetPriority(note("b"), 1)->SetDelay(1);
    // Two seconds pass without effect, because the actions are tied to a location that is reached
    // only when A opens.
    RunFor(2);
    EXPECT_EQ(moved.Position().x, 0);
    Open<A>();
    // After 1.5 seconds the one-second move is over and b is still within its one-second delay, so
    // no letter has been written. Priority 1 then puts b ahead of a, which was queued first.
    RunFor(1.5);
    EXPECT_EQ(std::pair(moved.Position().x, order), std::pair(1.0f, std::string()));
    RunFor(1);
    EXPECT_EQ(order, "ba");
}

TEST_F(ScreenFlow, TheBackKeyOffersToQuitOnlyWhenEnabled) {
    const auto pressBack = [&] {
        engine::System<engine::Input>().Push({.kind = engine::InputEvent::Kind::Back});
        RunFor(1);
    };
    const auto a = Open<A>();
    pressBack();
    EXPECT_EQ(Current(), a);

    dynamic_cast<ScreenManager&>(Screens()).EnableBackToClose(true);
    // The first press opens the notice, the second closes it again and the third reopens it, so
    // that its confirm button can be tapped.
    pressBack();
    EXPECT_FALSE(IsUsable("btnOk"));
    pressBack();
    EXPECT_EQ(Current(), a);
    pressBack();
    Tap("btnOkNotice");
    EXPECT_TRUE(engine::System<engine::Device>().IsQuitRequested());
}

TEST_F(ScreenFlow, ANoticeClosesBeforeItsChoiceAndRunsItOncePerOpen) {
    std::string order;
    engine::LifetimeSource listening;
    const auto note = [&](char what) {
        return engine::Callback<>{listening.Get(), [&order, what] { order += what; }};
    };
    const auto model = std::make_shared<NotificationPopupModel>(NotificationPopupModel{
        .Type = NotificationType::Option,
        .OkAction = note('k'),
        .OkNoticeAction = note('y'),
        .CancelAction = note('n'),
        .CloseAction = note('c'),
    });
    const auto clicksHeard = [] {
        const std::shared_ptr<const engine::AudioClip> click =
            engine::Assets().Load<engine::AudioClip>("button_click");
        return std::ranges::count(engine::Audio().Heard(), click, &engine::Voice::clip);
    };
    Open<A>();
    // Confirming closes first, then runs the cancel action and then the confirm action: c, n, y,
    // with two clicks. Cancelling gives c, n and one click. The repeated first case reuses the
    // same model and would show doubled letters if reopening added the handlers a second time.
    for (const auto& [button, clicks, shown] :
         {std::tuple{"btnOkNotice", 2, "cny"}, {"btnOkNotice", 2, "cny"}, {"btnCancel", 1, "cn"}}) {
        Await(Screens().OpenScreen<NotificationPopupPresenter>(model));
        Tap(button);
        RunFrames(3);
        EXPECT_EQ(clicksHeard(), clicks) << button;
        EXPECT_EQ(std::exchange(order, {}), shown) << button;
        // Lets the closing and the click sounds run out, so the next round counts its own clicks
        // only.
        RunFor(1);
    }
}

}  // namespace
}  // namespace kivo
