/*
 * Drives the object pools inside a started framework: objects are spawned from a template or a
 * key, recycled, destroyed by other code and carried over scene changes, and the pool's counts and
 * contents are checked after each. The fixture loads the template once the framework runs, and
 * Manager resolves the pool manager anew at each call, so after a scene change it reaches the
 * current one.
 */
#include "framework/assets/game_assets.h"
#include "framework/pool/object_pool_extensions.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

struct Pools : test::FrameworkTest {
    Pools() {
        AddAsset("Spark.json", R"({"scale": 2})");
        StartFramework();
        spark = engine::Assets().Load<engine::ObjectTemplate>("Spark");
    }

    ObjectPoolManager& Manager() { return Get<ObjectPoolManager>(); }

    PoolTemplate spark;
};

TEST_F(Pools, ReuseTheLastRecycledObjectAndRefuseItTwice) {
    const auto first = Manager().Spawn(spark);
    const auto second = Manager().Spawn(spark);
    second->GetTransform().SetLocalScale(engine::Vec3(9));
    Recycle(first);
    Recycle(second);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(test::ErrorOf([&] { Recycle(second); }),
              "Can't recycle object ObjectPoolManager/[Pool] Spark/Spark, maybe you already recycled it!");

    // The object recycled last comes back first. Its scale of 9 is replaced by the template's 2,
    // while its position comes from the spawn options.
    EXPECT_EQ(Manager().Spawn(spark, {.position = {1, 2, 3}}), second);
    EXPECT_EQ(second->GetTransform().Position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(second->GetTransform().LocalScale(), engine::Vec3(2));
    Await(Manager().Recycle(second, 0.5));
    EXPECT_THAT(GetPooled(spark), testing::ElementsAre(first, second));
}

TEST_F(Pools, PassOverObjectsThatOthersDestroyed) {
    Manager().CreatePool(spark, 2);
    const auto spawned = Manager().Spawn(spark);
    engine::Destroy(spawned);
    engine::Destroy(GetPooled(spark).front());
    RunFrames();
    // The frame has let both destructions take effect, so this recycles a dead handle, and the
    // next Spawn finds a dead pooled object that it must skip.
    Manager().Recycle(spawned, Spawn("{}").GetTransform());
    EXPECT_EQ(CountSpawned(spark), 0);
    EXPECT_TRUE(Manager().Spawn(spark));
}

TEST_F(Pools, AnOldPoolObjectLeavesItsSuccessorAlone) {
    engine::SceneObject& oldPool = Manager().CreatePool(spark)->Object();
    CleaUpAll(spark);
    const auto live = Manager().Spawn(spark);
    // By now Spawn has made a new pool for the same template. The teardown of the old pool object
    // must not take the new pool's live object with it.
    engine::Destroy(oldPool);
    RunFrames(2);
    EXPECT_TRUE(live && live->IsActive());
}

TEST_F(Pools, EndWithTheirSceneAndReleaseTheirKey) {
    engine::SceneObject& lasting = Spawn("{}");
    engine::KeepAcrossScenes(lasting);
    // The parent survives the scene change, so the spawned object would too if the pool did not
    // end it.
    const auto spawned = Await(Manager().Spawn("Spark", {.parent = lasting.GetTransform()}));
    const auto handle = Get<IGameAssets>().LoadAssetAsync<engine::ObjectTemplate>("Spark");
    ChangeScene();
    EXPECT_FALSE(spawned || handle.IsValid());
    EXPECT_TRUE(Await(Manager().Spawn<engine::Transform>("Spark")));
    EXPECT_THROW(Await(Manager().Spawn("Missing")), engine::NotFoundError);
}

/// A library in which every key leads to the spark.
struct OnlySparks final : GameAssets {
    AnyAssetHandle LoadAssetAsync(const std::string& key, const engine::AssetKind& kind, bool isAutoUnload,
                                  const std::string& targetScene) override {
        // Keeps a handle under the requested key, so the test can see whether that key was
        // released, while the caller gets the Spark.
        handles[key] = GameAssets::LoadAssetAsync(key, kind, isAutoUnload, targetScene);
        return GameAssets::LoadAssetAsync("Spark", kind, isAutoUnload, targetScene);
    }

    std::map<std::string, AnyAssetHandle> handles;
};

TEST_F(Pools, AreSharedByTwoKeysOfOneTemplateAndReleaseBoth) {
    OnlySparks library;
    ObjectPoolManager manager(library);
    for (const char* key : {"Spark", "Ember"}) Await(manager.Spawn(key));
    EXPECT_EQ(manager.CountSpawned(spark), 2);
    manager.CleanUpAll(spark);
    EXPECT_FALSE(library.handles.at("Spark").IsValid() || library.handles.at("Ember").IsValid());
    manager.CleanUpAll(spark);
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(Pools, AreCreatedByAStartupPool) {
    Manager();
    Spawn(R"({"StartupPool": {"startupPoolMode": "WhenStarted",
                              "startupPools": [{"size": 3, "template": "Spark"}]}})");
    // The pool is filled when the component starts, not while it is being created.
    EXPECT_EQ(Manager().CountAllPooled(), 0);
    RunFrames();
    EXPECT_EQ(Manager().CountAllPooled(), 3);
}

}  // namespace
}  // namespace kivo
