/*
 * Renders a spline mesh and samples pixels to see where it lies. A short straight spline is
 * replaced by a drawn loop, the mesh is clipped at its start, and then its component is destroyed
 * to show that the last shape stays visible.
 */
#include "engine/animation/spline_mesh.h"

#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using test::LooksLike;
using SplineMeshTest = test::EngineTest;

TEST_F(SplineMeshTest, ShowsItsStretchOfADrawnLoopAndKeepsItWhenRemoved) {
    // Forty pixels to the unit.
    Spawn(
        R"({"position": [10, 5, -20], "Camera": {"orthographic": true, "orthographicSize": 6, "background": "#8fd6ff"}})");
    const auto colorAt = [](Vec2 at) {
        // The view is 12 units high in 480 pixels. With the camera at (10, 5), the world's origin
        // falls on pixel (80, 440).
        return test::Render(960, 480).At(static_cast<int>(80 + at.x * 40), static_cast<int>(440 - at.y * 40));
    };
    SceneObject& car =
        Spawn(R"({"rotation": [0, 90, 0], "Spline": {"points": [[[0, 0, 0]], [[0, 0, 2]]]}, "children": [
        {"position": [0, 0, 1], "SplineMesh": {}, "MeshRenderer": {"model": {"shapes": [
            {"shape": "Box", "size": [1.2, 1, 2], "round": 0.25, "color": "#ff9020"},
            {"shape": "Box", "size": [1.26, 0.2, 1], "position": [0, 0.15, 0], "color": "#ffffff"}]}}}]})");
    const auto sky = LooksLike("#8fd6ff");
    EXPECT_THAT(colorAt({1.9f, 0}), testing::Not(sky));

    const std::vector<Vec2> stroke{{0, 0},     {2, 0},    {2.3f, 0}, {7, 1},  {11, 3.5f}, {12.5f, 7},
                                   {10, 9.5f}, {7.5f, 7}, {9, 3.5f}, {13, 1}, {17, 2},    {20, 4}};
    std::vector<SplinePoint> points;
    for (size_t i = 0; i < stroke.size(); ++i) {
        // The last point has no successor and borrows the direction of the segment before it.
        const size_t from = std::min(i, stroke.size() - 2);
        points.push_back(
            {Vec3(stroke[i], 0), glm::cross(kForward, Vec3(stroke[from + 1] - stroke[from], 0))});
    }
    car.RequireComponent<Spline>().SetPoints(points);
    auto& middle = *car.GetComponentInChildren<SplineMesh>();
    // Twelve points make eleven segments, so the mesh now begins at the second point, (2, 0).
    middle.SetClipFrom(1.0 / 11);
    RunFrames();
    Destroy(middle);
    RunFrames();
    EXPECT_THAT(colorAt({1, 0}), sky);
    // The middle of the loop, which the mesh must go round and not fill.
    EXPECT_THAT(colorAt({10, 7}), sky);
    EXPECT_THAT(colorAt({10, 9.5f}), testing::Not(sky));
    EXPECT_THAT(colorAt({19.8f, 3.9f}), testing::Not(sky));
}

}  // namespace
}  // namespace engine
