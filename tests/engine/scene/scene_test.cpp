/*
 * Checks how objects live, refer to each other and are built from JSON templates. A probe
 * component writes its callbacks into one shared text, and tests take that text after each step to
 * compare the exact order of events. The probe's described members also give templates something
 * to fill in, override, point at or get wrong. Handles are used to see which objects are still
 * there once frames or a scene change have passed.
 */
#include "engine/assets/asset_database.h"
#include "engine/core/errors.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
    std::string text;
};

struct Probe final : Component {
    void Note(const char* what) { System<Trace>().text += fmt::format("{}.{} ", Object().name, what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int number = 0;
    Handle<Transform> leaf;
    std::vector<Handle<Probe>> others;

    // The members named here are those that a template can set and a copy carries over. The
    // handles are written in JSON as paths to objects.
    DESCRIBE(Probe, (Component), number, leaf, others)
};

struct Scenes : test::EngineTest {
    // Templates find components by name, so the probe must be registered before a test spawns one.
    Scenes() { Types().Add<Probe>(); }

    // Empties the text as it returns it, so each check sees only what was noted since the one
    // before.
    static std::string TakeTrace() { return std::exchange(System<Trace>().text, {}); }
    // The result of the search is used unchecked, so the path must exist.
    static SceneObject& Child(const SceneObject& root, std::string_view path) {
        return root.GetTransform().FindDescendant(path)->Object();
    }
};

TEST_F(Scenes, ComponentsHearOfTheirLifeInOrder) {
    const Handle<SceneObject> root = Spawn(R"({"children": [{"name": "a", "Probe": {}, "children": [
        {"name": "b", "Probe": {}}, {"name": "c", "active": false, "Probe": {}}]}]})");
    // Both are created before either is enabled, parents first. The inactive "c" hears nothing,
    // and therefore is not told of its end later either.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");

    Child(*root, "b").SetActive(false);
    const Handle<Probe> probe = root->GetComponentInChildren<Probe>();
    const Task<> waiting = Start(probe.GetLifetime(), Delay(9));
    // Destruction waits for the frame, so the handle still holds and "a" gets one more update. The
    // probe is destroyed twice, by itself and with its root, yet must hear of it once. "b" is
    // already disabled and is not disabled again.
    Destroy(root);
    Destroy(probe);
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "b.disable a.update a.disable a.destroy b.destroy ");
    // The delay was tied to the probe's lifetime, so it ends with the probe long before its 9
    // seconds.
    EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(probe->number++, InvalidOperationError);
    EXPECT_EQ(GetWorld().ObjectCount(), 0u);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPose) {
    Transform& parent =
        Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [0, 0, 1]})", &parent).GetTransform();
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
    // position to (3, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    child.SetParent(nullptr);
    parent.SetPosition({9, 9, 9});
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
    // Without a parent the child has to carry the scale of 2 itself.
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    child.SetParent(&parent);
    // The child hangs below the parent again, so this would close a circle.
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);
}

TEST_F(Scenes, ACopyRefersToItsOwnParts) {
    const auto original = ObjectTemplate::FromText(R"({"Probe": {"others": ["a/b", "."]}, "children": [
        {"name": "a", "children": [{"name": "b", "Probe": {"leaf": "leaf"}}]}, {"name": "leaf"}]})");
    // Copied twice: first from the template, then from the object made of it. Handles in the
    // second copy must point into that copy, not into the first.
    const SceneObject& copy = Instantiate(Instantiate(*original));
    auto& probe = copy.RequireComponent<Probe>();
    auto& inner = Child(copy, "b").RequireComponent<Probe>();
    EXPECT_THAT(probe.others, ElementsAre(Handle<Probe>(inner), Handle<Probe>(probe)));
    EXPECT_EQ(probe.leaf.Get(), copy.GetTransform().Find("leaf"));
    // Looked up from "b", the name is not among its own children, so it is found elsewhere in the
    // tree.
    EXPECT_EQ(inner.leaf, probe.leaf);
}

TEST_F(Scenes, IncludesTakeParametersAndOverrides) {
    AddAsset("Piece.json", R"({"parameters": {"n": 1}, "layer": 4, "Probe": {"number": "$n"},
        "children": [{"name": "Frame", "children": [{"name": "Deep", "Probe": {"number": 2}}]}]})");
    const SceneObject& root = Spawn(R"({"children": [
        {"include": "Piece"},
        {"include": "Piece", "name": "Other", "with": {"n": 5},
         "children": [{"name": "Deep", "Probe": {"number": 6}}, {"name": "New"}, {"name": "New"}]},
        {"include": "Piece", "name": "Bare", "Probe": null}]})");

    std::vector<int> numbers;
    for (const Probe* probe : root.GetComponentsInChildren<Probe>()) numbers.push_back(probe->number);
    // The plain piece gives its default 1 and Deep's 2, the second 5 and the overridden 6. The
    // third has lost its probe to the null, so just Deep's 2 remains.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 5, 6, 2));
    // "Deep" matches the object inside Frame and changes it there. "New" matches nothing and is
    // added, and the second one does not merge with the first: Frame and two more make three.
    EXPECT_EQ(Child(root, "Other").GetTransform().Children().size(), 3u);
    EXPECT_EQ(Child(root, "Piece/Frame/Deep").layer, 4);
}

TEST_F(Scenes, AMalformedTemplateNamesItsFileAndMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "x", "Probe": {"numbr": 1}}]})", "Bad.json: Bad/x.Probe.numbr: "},
        {R"({"Prob": {}})", "Bad.json: Bad.Prob: there is no such component"},
        {R"({"Probe": {"leaf": "gone"}})", R"(Bad.Probe.leaf: there is no object "gone")"},
        {R"({"position": "up"})", "Bad.json: Bad.position: "},
        {R"({"Probe": {"number": "$unknown"}})", "Bad.json: $unknown is neither"},
        {R"({"include": "Bad"})", "includes itself"},
        {R"({"children": [3]})", "Bad.json: 3 is not an object"},
        {"{", "Bad.json: parse error"},
    };
    for (const auto& [text, expected] : cases) {
        // Replaces the file for each case, so a failed load must leave nothing behind that the
        // next would be given.
        AddAsset("Bad.json", text);
        EXPECT_THAT(test::ErrorOf([] { Assets().Load<ObjectTemplate>("Bad"); }), HasSubstr(expected));
    }
}

TEST_F(Scenes, ASceneChangeSparesOnlyWhatWasKept) {
    const Handle<SceneObject> kept = Spawn("{}");
    const Handle<SceneObject> adopted = Spawn("{}");
    const Handle<SceneObject> left = Spawn("{}");
    KeepAcrossScenes(*kept);
    // Adopted after its new parent was marked as kept, so what counts is where it hangs when the
    // scene changes.
    adopted->GetTransform().SetParent(&kept->GetTransform());

    Await(GetWorld().LoadScene(ObjectTemplate::FromText(R"({"children": [{"name": "x"}]})", "Next")));
    EXPECT_TRUE(kept && adopted);
    EXPECT_FALSE(left);
    EXPECT_EQ(&GetWorld().FindObject("x")->GetScene(), &GetWorld().ActiveScene());
    EXPECT_EQ(GetWorld().ActiveScene().Name(), "Next");
}

}  // namespace
}  // namespace engine
