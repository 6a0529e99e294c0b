/*
 * Spawns small objects described in JSON on a canvas, advances frames or the simulated pointer,
 * and reads back the state of the components. The list tests use one small family of rows: a model
 * chooses its template and presenter type from its number, and the presenters report binding and
 * disposal to a Census shared through engine::System, so the tests can count them from outside the
 * adapters. The fixture registers the view and list types and adds the row assets before the
 * framework starts, because the JSON refers to them by name.
 */
#include "engine/core/type_registry.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "framework/screens/behaviours/animation_button.h"
#include "framework/screens/behaviours/camera_stacker.h"
#include "framework/screens/behaviours/mech_sfx.h"
#include "framework/screens/items/list_adapters.h"
#include "framework/screens/load_image_helper.h"
#include "framework/screens/view_extensions.h"
#include "support/framework_test.h"
#include "support/loopback_server.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// ready only grows, so it tells how many views were ever made ready. bound rises in BindData and
// falls in Dispose, so it is the number of binds still waiting for their dispose.
struct Census {
    int ready = 0;
    int bound = 0;
};

struct RowModel final : MultipleTemplatesModel {
    explicit RowModel(int index) : number(index) {}
    // Even numbers get the low row and odd ones the tall row. PresenterType tests the same parity,
    // and the two must stay in step or a row would pair one kind's view with the other's
    // presenter.
    std::string TemplateName() const override { return number % 2 == 0 ? "RowView" : "TallRow"; }
    const engine::Type& PresenterType() const override;

    int number;
};

struct RowView final : TViewComponent {
    DESCRIBE(RowView, (TViewComponent))
};

struct RowPresenter : BaseUIItemPresenter<RowView, RowModel> {
    explicit RowPresenter(IGameAssets& gameAssets) : BaseUIItemPresenter(gameAssets) {}
    void OnViewReady() override { ++engine::System<Census>().ready; }
    void BindData(std::shared_ptr<RowModel> model) override {
        number = model->number;
        ++engine::System<Census>().bound;
    }
    void Dispose() override { --engine::System<Census>().bound; }

    // Models are numbered from 0, so -1 marks a presenter that has not been bound yet.
    int number = -1;

    DESCRIBE(RowPresenter, (BaseUIItemPresenter))
};

struct TallRowPresenter final : RowPresenter {
    using RowPresenter::RowPresenter;

    DESCRIBE(TallRowPresenter, (RowPresenter))
};

// Defined down here because it names both presenters, and these in turn need the complete
// RowModel.
const engine::Type& RowModel::PresenterType() const {
    return number % 2 == 0 ? engine::TypeOf<RowPresenter>() : engine::TypeOf<TallRowPresenter>();
}

struct RowList final : BasicListAdapter<RowModel, RowView, RowPresenter> {
    DESCRIBE(RowList, (BasicListAdapter))
};

struct MixedList final : MultipleTemplatesListAdapter<RowModel, RowView, RowPresenter> {
    DESCRIBE(MixedList, (MultipleTemplatesListAdapter))
};

struct ViewParts : test::FrameworkTest {
    ViewParts() {
        engine::Types().Add<RowView, RowList, MixedList>();
        AddAsset("RowView.json", R"({"RectTransform": {"size": [400, 100]}, "RowView": {}})");
        // Includes RowView and overrides only the height, 200 instead of 100, so both templates
        // carry the RowView component that the adapters expect.
        AddAsset("TallRow.json", R"({"include": "RowView", "RectTransform": {"size": [400, 200]}})");
        StartFramework();
    }

    // Each model's number equals its index, which lets the tests pass a presenter's number to
    // GetPresenterAtIndex.
    static RowList::ModelList Rows(int count) {
        RowList::ModelList rows;
        for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<RowModel>(i));
        return rows;
    }
};

// Six rows of 100 fill the 600 units of the list. The limit of 8 leaves room for two more, so
// scrolling through 20000 rows has to reuse presenters instead of making new ones.
TEST_F(ViewParts, ALongListKeepsOnlyItsVisibleRowsAlive) {
    auto& list =
        SpawnOnCanvas(R"({"RectTransform": {"size": [400, 600]}, "RowList": {"itemTemplate": "RowView"}})")
            .RequireComponent<RowList>();
    const Census& census = engine::System<Census>();
    Await(list.InitItemAdapter(Rows(20000)));
    // A quick flick, followed by three seconds for any movement that outlasts the drag.
    Drag({270, 200}, {270, 750}, 0.1);
    RunFor(3);
    const auto presenters = list.GetPresenters();
    EXPECT_GT(presenters.front()->number, 6);
    EXPECT_LE(census.ready, 8);
    // Equal counts mean that every presenter ever made ready is still held: none was thrown away
    // and replaced on the way.
    ASSERT_THAT(presenters, SizeIs(census.ready));
    // The lookup goes by model index, not by position among the live presenters. Row 0 has
    // scrolled out of view, so asking for it throws.
    for (const auto& presenter : presenters)
        EXPECT_EQ(list.GetPresenterAtIndex(presenter->number), presenter);
    EXPECT_THROW(list.GetPresenterAtIndex(0), engine::NotFoundError);

    // Loading the same adapter again must dispose the rows it held. The count comes to exactly 2
    // only if each earlier bind was matched by a dispose.
    Await(list.InitItemAdapter(Rows(2)));
    EXPECT_EQ(census.bound, 2);
    engine::Destroy(list.Object());
    RunFrames();
    EXPECT_EQ(census.bound, 0);
}

TEST_F(ViewParts, AMixedListGivesEachRowItsOwnKindOfView) {
    auto& list = SpawnOnCanvas(R"({"RectTransform": {"size": [400, 600]},
                                   "MixedList": {"itemTemplates": ["RowView", "TallRow"]}})")
                     .RequireComponent<MixedList>();
    Await(list.InitItemAdapter(Rows(50)));
    RunFrames();
    list.ScrollTo(21);
    // Rows 21, 22 and 23 take 200 + 100 + 200 = 500 of the 600 units, so all three are alive
    // together after the scroll.
    for (const int index : {21, 22, 23}) {
        const auto presenter = list.GetPresenterAtIndex(index);
        EXPECT_EQ(dynamic_cast<TallRowPresenter*>(presenter.get()) != nullptr, index % 2 == 1);
        EXPECT_EQ(engine::RectOf(presenter->View()).Size().y, index % 2 == 1 ? 200 : 100);
    }
}

TEST_F(ViewParts, AnItemPresenterLoadsTheViewNamedLikeItsClass) {
    engine::Transform& parent = SpawnOnCanvas(R"({"RectTransform": {}})").GetTransform();
    // Rows(8) is numbered 0 to 7, so its last model carries the 7 expected below.
    const auto presenter =
        Await(InstantiateUIPresenter<RowPresenter>(GetCurrentContainer(), parent, Rows(8).back()));
    Await(presenter->SetView(engine::Handle<engine::Transform>(parent)));
    EXPECT_EQ(presenter->number, 7);
    EXPECT_THAT(parent.Children(), ElementsAre(&presenter->View().GetTransform()));
}

TEST_F(ViewParts, ImagesLoadByKeyAndShareOneDownload) {
    auto& images = Get<LoadImageHelper>();
    EXPECT_EQ(Await(images.LoadLocalSprite("nothing")),
              engine::Assets().Load<engine::Sprite>("None_Texture"));

    test::LoopbackServer server;
    const std::string url = server.Url("/dot.png");
    auto& first = SpawnOnCanvas(R"({"RectTransform": {}, "Image": {}})").RequireComponent<engine::Image>();
    auto& second = SpawnOnCanvas(R"({"RectTransform": {}, "Image": {}})").RequireComponent<engine::Image>();
    // Nothing is served at the path yet, so the http address fails just like the file one. Each
    // failure logs two errors and leaves the image without sprite or children, at full alpha.
    for (const std::string& bad : {url, std::string("file:///etc/passwd")}) {
        Await(images.LoadSpriteFromUrl(first, bad));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(testing::_, "LoadTextureFromUrl " + bad + " - Null texture"));
        EXPECT_TRUE(!first.sprite && first.color.a == 1 && first.GetTransform().Children().empty());
    }

    // Drawn at 6 by 6 pixels, so the width of 6 below shows that the texture came from the served
    // file.
    const auto file = dataFolder.Path() / "dot.png";
    engine::Bitmap::DecodeSvg(engine::Assets().Load<engine::Sprite>("dot")->svg, 6, 6).SavePng(file);
    server.Serve("/dot.png", {.body = engine::AssetFile{"dot", file}.ReadText()});
    // Both loads start before either has finished, so the second has to join the download of the
    // first.
    Await(engine::WhenAll({images.LoadSpriteFromUrl(first, url), images.LoadSpriteFromUrl(second, url)}));
    RunFor(1);
    EXPECT_EQ(Await(images.LoadTextureFromUrl(url))->width, 6);
    EXPECT_EQ(first.sprite.Get(), second.sprite.Get());
    EXPECT_TRUE(first.sprite && first.color.a == 1);
    // One request is the failed attempt from the loop, the other the shared download. The failure
    // was therefore not remembered, and the later LoadTextureFromUrl needed no request.
    EXPECT_EQ(server.RequestsFor("/dot.png"), 2);
}

TEST_F(ViewParts, ButtonBehavioursFollowThePointer) {
    auto& object = SpawnOnCanvas(R"({"include": "UiButton", "AnimationButton": {},
        "MechButton": {"pressParticles": ["burst"]},
        "children": [{"name": "burst", "active": false, "RectTransform": {}}]})");
    // With game time stopped, the button can only animate on unscaled time.
    engine::Time().scale = 0;
    engine::System<engine::Input>().Press({270, 480});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.92f);
    engine::System<engine::Input>().Release({270, 480});
    RunFrames(6);
    // Six frames after the release the scale has swung past its resting size. Switching the object
    // off in the middle of that must put it back to exactly 1.
    EXPECT_GT(object.GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(object.GetTransform().Find("burst")->Object().IsActive());
    object.SetActive(false);
    RunFrames(2);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 1);
}

TEST_F(ViewParts, RectanglesFitTheDisplayAndTheirContent) {
    auto& display = engine::System<engine::Display>();
    // Only the horizontal inset counts, as conformY is off: the width shrinks by 54 to 486 and the
    // height stays 960.
    display.insetMin = {54, 96};
    const auto& safe = SpawnOnCanvas(R"({"RectTransform": {}, "SafeArea": {"conformY": false}})");
    EXPECT_NEAR(glm::distance(engine::RectOf(safe).Size(), engine::Vec2(486, 960)), 0, 0.01);

    // The long text is capped at 90 wide and the short height raised to 70. A 0 sets no limit on
    // its axis, otherwise the maximum height of 0 would win over the 70.
    const auto& bubble =
        SpawnOnCanvas(R"({"RectTransform": {}, "Text": {"text": "A rather long line of text"},
        "TextLayoutElement": {"text": ".", "fitWidth": true, "fitHeight": true, "maxValue": [90, 0], "minValue": [0, 70]}})");
    EXPECT_EQ(engine::RectOf(bubble).Size(), engine::Vec2(90, 70));

    // Portrait and landscape switch at different ratios: 9:16 (0.56) gives 1 and the narrower
    // 18:39 (0.46) gives 0, whereas 16:9 (1.78) still gives 0 and 2:1 gives 1.
    for (const auto [width, height, match] : {std::array{9, 16, 1}, {18, 39, 0}, {16, 9, 0}, {2, 1, 1}}) {
        display.width = width * 100;
        display.height = height * 100;
        const auto& canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}, "ScaleScreenRatio": {}})");
        EXPECT_EQ(canvas.RequireComponent<engine::Canvas>().match, match) << width << ":" << height;
    }
}

TEST_F(ViewParts, ALabelFollowsAValueUntilTheSubscriptionEnds) {
    auto& label = SpawnOnCanvas(R"({"RectTransform": {}, "Text": {}})").RequireComponent<engine::Text>();
    engine::Reactive<int> coins = 3;
    const auto subscription = SubscribeToText(coins, label);
    coins.Set(4);
    coins.changed.Remove(subscription);
    coins.Set(5);
    EXPECT_EQ(label.text, "4");
}

enum class Gear { Park, Drive };
DESCRIBE_ENUM(Gear, Park, Drive)

TEST_F(ViewParts, ALabelNamesTheMemberOfAnEnumeration) {
    auto& label = SpawnOnCanvas(R"({"RectTransform": {}, "Text": {}})").RequireComponent<engine::Text>();
    engine::Reactive<Gear> gear = Gear::Park;
    const auto subscription = SubscribeToText(gear, label);
    // The label is filled on subscribing, before the first Set.
    EXPECT_EQ(label.text, "Park");
    gear.Set(Gear::Drive);
    EXPECT_EQ(label.text, "Drive");
    // No member has the value 7, so the label falls back on the number.
    gear.Set(Gear{7});
    EXPECT_EQ(label.text, "7");
}

// The later one in the stack is spawned first, so the expected order can only come from
// orderInCameraStack. Disabling keeps a stacker in the list, destroying removes it, and the base
// stacker is not listed at all.
TEST_F(ViewParts, AStackerStaysListedUntilItIsDestroyed) {
    auto& late = Spawn(R"({"Camera": {}, "CameraStacker": {"orderInCameraStack": 2}})")
                     .RequireComponent<CameraStacker>();
    auto& early = Spawn(R"({"Camera": {}, "CameraStacker": {"orderInCameraStack": 1}})")
                      .RequireComponent<CameraStacker>();
    Spawn(R"({"Camera": {}, "CameraStacker": {"isBaseCameraStack": true}})");
    early.SetEnabled(false);
    EXPECT_THAT(CameraStacker::CameraStackers(), ElementsAre(&early, &late));
    EXPECT_THROW(late.UpdateCameraStack(), engine::InvalidOperationError);
    engine::Destroy(early.Object());
    RunFrames();
    EXPECT_THAT(CameraStacker::CameraStackers(), ElementsAre(&late));
}

}  // namespace
}  // namespace kivo
