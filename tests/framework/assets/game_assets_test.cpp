/*
 * Checks the asset library of the framework: shared loads, releases, labels, scenes and instances.
 * Assets are added in memory before the framework starts, and the tests then ask for them by short
 * keys such as "a" for notes/a.txt. Loads finish only as frames run, so Await drives them, while a
 * test that skips it sees a load still in progress. Much of the checking rests on handles: equal
 * handles mean one shared load, and an invalid handle means that the library has let go of it.
 */
#include "framework/assets/game_assets.h"

#include "framework/assets/load_assets_by_label_operation.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using engine::TextAsset;
using testing::ElementsAre;
using testing::StartsWith;

struct AssetLibrary : test::FrameworkTest {
    AssetLibrary() {
        AddAsset("notes/a.txt", "A");
        AddAsset("notes/b.txt", "B");
        AddAsset("One.json", R"({"children": [{"name": "InOne"}]})");
        AddAsset("Two.json", "{}");
        // The label Notes names the same file twice, by its folder and by its key, and must still
        // yield two assets. Broken mixes a good key with one that has no asset.
        AddAsset("labels.json", R"({"Notes": ["notes/", "a"], "Broken": ["a", "missing"]})");
        StartFramework();
    }

    IGameAssets& Library() { return Project().Resolve<IGameAssets>(); }
};

TEST_F(AssetLibrary, CallersShareOneLoadAndKeepWhatTheyUse) {
    const auto handle = Library().LoadAssetAsync<TextAsset>("a");
    EXPECT_EQ(Library().LoadAssetAsync<TextAsset>("a"), handle);
    EXPECT_EQ(Library().GetLoadingAssets().size(), 1u);
    const auto asset = Await(handle.ToTask());
    EXPECT_EQ(Library().LoadAssetAsync<TextAsset>("a").Result(), asset);

    // Loads are not counted: one release ends the loads made above, so the second finds nothing
    // and only warns.
    Library().ReleaseAsset("a");
    Library().ReleaseAsset("a");
    engine::Assets().UnloadUnused();
    EXPECT_FALSE(handle.IsValid());
    // The asset outlives its handle and the unloading because this test still holds it.
    EXPECT_EQ(asset->text, "A");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("[GameAssets] Cannot ReleaseAsset RuntimeKey 'a': It is not loading or loaded."));
}

TEST_F(AssetLibrary, AReleasedLoadDoesNotDisplaceItsSuccessor) {
    Library().LoadAssetAsync<TextAsset>("a");
    // The first load is released before it has finished. When it ends during the frames below, it
    // must not overwrite or remove the entry of the second load.
    Library().ReleaseAsset("a");
    const auto second = Library().LoadAssetAsync<TextAsset>("a");
    RunFrames();
    EXPECT_EQ(Library().LoadAssetAsync<TextAsset>("a"), second);
}

TEST_F(AssetLibrary, FailuresStayOnFileAndAWrongTypeForgetsTheKey) {
    const auto missing = Library().LoadAssetAsync<TextAsset>("missing");
    EXPECT_THROW(Await(missing.ToTask()), engine::NotFoundError);
    // A failed load keeps its entry, so asking again returns the same failed handle instead of
    // trying anew.
    EXPECT_EQ(Library().LoadAssetAsync<TextAsset>("missing"), missing);

    const auto text = Library().LoadAssetAsync<TextAsset>("a");
    // Asking for a loaded key as another type logs an error, returns an invalid handle and drops
    // the entry, so the next request gets a new handle.
    EXPECT_FALSE(Library().LoadAssetAsync<engine::ObjectTemplate>("a").IsValid());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Unable to load load assets a, error: ")));
    EXPECT_NE(Library().LoadAssetAsync<TextAsset>("a"), text);
    EXPECT_THROW(Library().PreloadAsync<TextAsset>("One", {}), engine::ArgumentError);
    EXPECT_THROW(Library().ReleaseAsset(AssetReference{}), engine::ArgumentError);
}

TEST_F(AssetLibrary, LeavingASceneReleasesWhatItTracked) {
    // The preloads are tied to scene One, although that scene is not loaded yet.
    const auto preloads = Await(Library().PreLoadAssetsByLabelAsync<TextAsset>("Notes", "One"));
    ASSERT_EQ(preloads.size(), 2u);
    Await(Library().LoadSceneAsync("One").ToTask());
    // Loaded with false, this handle is not tied to the scene and must survive the scene's
    // unloading, even though its load fails.
    const auto kept = Library().LoadAssetAsync<TextAsset>("missing", false);

    // The last argument holds back activation: the scene is loaded, but the world does not know it
    // until ActivateAsync.
    const auto two = Await(Library().LoadSceneAsync("Two", engine::SceneLoadMode::Additive, false).ToTask());
    EXPECT_EQ(engine::GetWorld().FindScene("Two"), nullptr);
    Await(two->ActivateAsync());
    // Releases what was tracked for One and removes the scene's own objects, which leaves Two as
    // the active scene.
    Library().UnloadUnusedAssets("One");
    RunFrames();
    EXPECT_FALSE(preloads[0].IsValid() || preloads[1].IsValid());
    EXPECT_TRUE(kept.IsValid());
    EXPECT_EQ(engine::GetWorld().FindObject("InOne"), nullptr);
    EXPECT_EQ(engine::GetWorld().ActiveScene().Name(), "Two");
}

TEST_F(AssetLibrary, ASceneThatWasReplacedLoadsAgain) {
    // The second request for One must load it again and not answer with the finished load of the
    // scene that was replaced.
    for (const char* scene : {"One", "Two", "One"}) Await(Library().LoadSceneAsync(scene).ToTask());
    EXPECT_NE(engine::GetWorld().FindObject("InOne"), nullptr);
}

TEST_F(AssetLibrary, InstancesAreMadeAndReleased) {
    const auto object = Await(Library().InstantiateAsync("One", {1, 2, 3}));
    EXPECT_EQ(object->GetTransform().Position(), engine::Vec3(1, 2, 3));
    // An object the library did not create is refused.
    EXPECT_FALSE(Library().DestroySceneObject(Spawn("{}")));
    EXPECT_TRUE(Library().DestroySceneObject(object));

    const ComponentReference<engine::Transform> reference{{"One"}};
    const auto instance = reference.InstantiateAsync();
    const auto transform = Await(instance);
    reference.ReleaseInstance(instance);
    RunFrames();
    // Both references test false once their objects are destroyed.
    EXPECT_FALSE(object || transform);
}

TEST_F(AssetLibrary, ALabelOperationReportsAFailedLoad) {
    const auto loaded = std::make_shared<AssetTable>();
    LoadAssetsByLabelOperation broken(loaded, nullptr, "Broken");
    EXPECT_THAT(test::ErrorOf([&] { Await(broken.Execute<TextAsset>()); }), testing::HasSubstr("missing"));
    // One failed key leaves the shared table empty, although "a" of the same label could be
    // loaded.
    EXPECT_TRUE(loaded->empty());
    LoadAssetsByLabelOperation sound(loaded, nullptr, "Notes");
    EXPECT_EQ(Await(sound.Execute<TextAsset>()).size(), loaded->size());
    EXPECT_TRUE(loaded->contains("b"));
}

}  // namespace
}  // namespace kivo
