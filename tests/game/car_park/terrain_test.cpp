/*
 * Carves a destructible terrain with circles and strokes and compares what is left with figures
 * worked out by hand. The fixture builds the map once per test, and the tests then measure the
 * blocks through their meshes, collider chains and polygons. A stroke carries state from one
 * Clipper call to the next, so the order of the calls decides the shape that is cut.
 */
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "engine/render/polygon.h"
#include "game/car_park/terrain/circle_clippers.h"
#include "support/engine_test.h"

namespace drivlo {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Ten blocks by ten around the point (100, 0).
struct Terrain : test::EngineTest {
    Terrain() {
        engine::Types().Add<DestructibleTerrain, RuntimeCircleClipper, AwakeCircleClipper>();
        const engine::SceneObject& map = Spawn(R"({"RuntimeCircleClipper": {}, "children": [
            {"name": "terrain", "position": [95, -5, 678], "DestructibleTerrain": {"simplifyEpsilonPercent": 1}}]})");
        clipper = map.GetComponent<RuntimeCircleClipper>();
        clipper->CreateMap();
    }

    /// Of the triangles that face the viewer.
    float FaceArea() const {
        float area = 0;
        for (const auto& block : clipper->terrain->Blocks()) {
            const engine::MeshData& mesh = block->Geometry();
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto corner = [&](int k) { return Vec2(mesh.vertices[mesh.indices[i + k]].position); };
                // Face triangles wind the opposite way to the polygon outlines, so subtracting
                // gives a positive area.
                area -= engine::SignedArea(std::array{corner(0), corner(1), corner(2)});
            }
        }
        return area;
    }

    float WallLength() const {
        float length = 0;
        for (const auto& block : clipper->terrain->Blocks()) {
            for (const EdgeChain& chain : block->Colliders()) {
                for (std::size_t k = 1; k < chain.size(); ++k)
                    length += glm::distance(chain[k - 1], chain[k]);
            }
        }
        return length;
    }

    // A circle is cut as a regular ten-sided polygon of radius 0.6: its area is 5 * 0.36 * sin 36°
    // = 1.058 and its rim is 12 * sin 18° = 3.708.
    static constexpr float kCircleArea = 1.058f;
    static constexpr float kCircleRim = 3.708f;

    engine::Handle<RuntimeCircleClipper> clipper;
};

TEST_F(Terrain, AStrokeCarvesACapsuleWithWallsOnlyAlongTheCut) {
    EXPECT_NEAR(WallLength(), 40, 1e-3);
    // Three calls leave one circle: the second differs only in z, and the third moves by 0.05, too
    // little to extend the stroke.
    clipper->Clipper({98.2f, 0.3f, 677});
    clipper->Clipper({98.2f, 0.3f, 678.5f});
    clipper->Clipper({98.25f, 0.3f, 678.5f});
    EXPECT_NEAR(FaceArea(), 100 - kCircleArea, 0.01);

    // The stroke goes on from x 98.2, four units back, so it removes a band of 4 * 1.2 = 4.8 and
    // adds two walls of 4.
    clipper->Clipper({102.2f, 0.3f, 678.5f});
    EXPECT_NEAR(FaceArea(), 100 - kCircleArea - 4 * 1.2f, 0.02);
    EXPECT_NEAR(WallLength(), 40 + kCircleRim + 8, 0.02);

    clipper->ResetMap();
    EXPECT_NEAR(FaceArea(), 100, 1e-3);
}

TEST_F(Terrain, ANewStrokeStartsWithACircleWhereverItIs) {
    clipper->Clipper({96, -4, 0});
    clipper->Clipper({98, -4, 0});
    clipper->FinishClip();
    const float before = FaceArea();
    // A point at the origin must not become the start of a stroke, as a band from there would
    // cross about eight units of terrain.
    clipper->Clipper({});
    clipper->Clipper({103.1f, 3.1f, 0});
    EXPECT_NEAR(before - FaceArea(), kCircleArea, 0.01);
}

TEST_F(Terrain, ShapesAtOrBeyondTheRimCarveWhatTheyCover) {
    // The first two points miss the terrain, and the third lies on its left edge, so only half a
    // circle goes.
    for (const Vec3& point : {Vec3(50, 0, 0), Vec3(100, 50, 0), Vec3(95, 0.5f, 0)}) clipper->Clip(point);
    EXPECT_NEAR(FaceArea(), 100 - kCircleArea / 2, 0.01);

    Spawn(R"({"position": [100, 0, 0], "AwakeCircleClipper": {"terrain": "."}, "DestructibleTerrain": {}})")
        .RequireComponent<AwakeCircleClipper>()
        .terrain = clipper->terrain;
    RunFrames();
    EXPECT_NEAR(FaceArea(), 100 - kCircleArea * 1.5f, 0.02);
}

TEST_F(Terrain, EveryRemnantOfAScribbleKeepsItsFace) {
    Vec3 point{100, 0, 0};
    // After each random step, the mesh must cover the same area as the polygons it was built from,
    // so a sliver that loses its triangles shows up at once.
    for (int step = 0; step < 600; ++step) {
        point += Vec3(engine::GameRandom().Range(-0.6f, 0.6f), engine::GameRandom().Range(-0.6f, 0.6f), 0);
        point = glm::clamp(point, Vec3(95, -5, 0), Vec3(105, 5, 0));
        clipper->Clipper(point);
        float outlined = 0;
        for (const auto& block : clipper->terrain->Blocks()) {
            for (const IntPolygon& polygon : block->Polygons()) {
                std::vector<Vec2> outline;
                for (const IntPoint corner : polygon) outline.push_back(VectorEx::ToVector2f(corner));
                outlined += engine::SignedArea(outline);
            }
        }
        ASSERT_NEAR(FaceArea(), outlined, 0.01) << step;
    }
}

}  // namespace
}  // namespace drivlo
