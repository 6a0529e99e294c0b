/*
 * Checks how levels are matched to maps, how outlines are extruded and how map parts move, using
 * small JSON objects instead of a launched game. The fixture registers the game's component types
 * first, because the JSON that Spawn reads names them. Meshes are judged by their geometry, and
 * motion by comparing positions between frames.
 */
#include "engine/core/type_registry.h"
#include "game/classic/classic_types.h"
#include "game/classic/map/map_builder.h"
#include "game/classic/map/map_catalog.h"
#include "support/engine_test.h"

namespace drivlo {
namespace {

using engine::Vec3;

class Maps : public test::EngineTest {
protected:
    Maps() { RegisterClassicTypes(engine::Types()); }

    // Doubled braces are fmt's escapes, so only the last pair takes the points. The disabled first
    // shape must add nothing to the mesh.
    static std::shared_ptr<const engine::Mesh> Extruded(std::string_view points) {
        constexpr std::string_view kBuilder = R"({{"MeshRenderer": {{}}, "MeshCollider": {{}}, "MapBuilder":
            {{"Extrude": 2, "Shapes": [{{"Enable": false, "Points": []}}, {{"Points": {}}}]}}}})";
        return Spawn(fmt::format(kBuilder, points)).RequireComponent<MapBuilder>().GeneratedMesh();
    }
};

TEST_F(Maps, LevelsCycleThroughTwentyAtMost) {
    for (int number = 1; number <= 22; ++number) AddAsset(MapKey(number) + ".json", "{}");
    EXPECT_EQ(CountMaps(), 20);
    // With 7 maps, level 8 starts again at 1, and level 0 wraps back to 7.
    for (const auto [level, map] : {std::pair(1, 1), {7, 7}, {8, 1}, {14, 7}, {0, 7}}) {
        EXPECT_EQ(MapNumberOfLevel(level, 7), map) << level;
    }
    EXPECT_EQ(MapNumberOfLevel(5, 0), 5);
}

TEST_F(Maps, AnOutlineBecomesASolidThatFacesOutwardsWhicheverWayItRuns) {
    for (const char* square :
         {"[[-1, -1], [1, -1], [1, 1], [-1, 1]]", "[[-1, 1], [1, 1], [1, -1], [-1, -1]]"}) {
        const engine::MeshData solid = Extruded(square)->Data();
        EXPECT_EQ(solid.vertices.size(), 16u);
        ASSERT_EQ(solid.indices.size(), 36u);
        for (size_t i = 0; i < solid.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return solid.vertices[solid.indices[i + n]].position; };
            // Each 2 by 2 face lies 1 from the centre. A triangle's cross product has length 4, so
            // the dot product is 4, and positive only if the normal points outwards.
            EXPECT_FLOAT_EQ(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 4);
        }
    }
    EXPECT_EQ(Extruded("[[0, 0], [1, 1]]"), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Maps, AMoverGoesThereAndBackEvenlyAndAFollowerKeepsUp) {
    const engine::Transform& root = Spawn(R"({"children": [
        {"name": "Mover", "AutoMove": {"pointTransforms": ["Turn"], "duration": 1}},
        {"name": "Turn", "position": [6, 0, 0]},
        {"AutoFollow": {"Target": "Mover", "Object": "Held", "OffsetPosition": [0, 2, 0]},
         "children": [{"name": "Held", "position": [0, 0, 5]}]}]})")
                                        .GetTransform();
    const engine::Transform& mover = *root.Find("Mover");
    RunFor(0.1);
    // The samples cover 0.1 to 0.3 seconds of the outward second, then the same stretch of the way
    // back.
    for (const float speed : {0.1f, -0.1f}) {
        for (int frame = 0; frame < 12; ++frame) {
            const Vec3 before = mover.Position();
            RunFrames();
            EXPECT_NEAR(mover.Position().x - before.x, speed, 0.005f);
            EXPECT_LT(
                glm::distance(root.FindDescendant("Held")->Position(), mover.Position() + Vec3(0, 2, 0)),
                1e-4);
        }
        RunFor(1);
    }
}

}  // namespace
}  // namespace drivlo
