/*
 * Checks triangulation and mesh building by measuring the results instead of comparing them with
 * stored meshes. Areas and volumes are summed with their signs, so a triangle that is missing or
 * faces the wrong way changes the total. The outlines declared first serve the flat tests as well
 * as the extruded shapes, whose expected volumes follow from the outlines' areas.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/render/polygon.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Outline = std::vector<Vec2>;

const Outline kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// A plate of 5 by 3 less two notches of 1 by 2, so the area is 11. Extruded by 2, that gives the
// volume of 22 expected below.
const Outline kComb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                    {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(Polygon, TrianglesCoverTheOutlineAndFaceTheCamera) {
    const Outline straightCorners{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    const Outline repeatedPoints{{0, 0}, {0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}};
    for (Outline outline : {kSquare, kComb, straightCorners, repeatedPoints, RoundCorners(kComb, 0.3f)}) {
        for (int direction = 0; direction < 2; ++direction) {
            // Reversing at the start of both passes gives the first the opposite of the listed
            // order and the second the listed order itself. The triangles must have a negative
            // area either way.
            std::ranges::reverse(outline);
            const auto indices = Triangulate(outline);
            float covered = 0;
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const float area =
                    SignedArea({{outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]}});
                EXPECT_LT(area, 0);
                covered -= area;
            }
            EXPECT_NEAR(covered, std::abs(SignedArea(outline)), 1e-3);
        }
    }
}

TEST(Polygon, AnOutlineWithoutAnInsideGivesNothing) {
    for (const Outline& outline : {Outline{}, Outline{{0, 0}, {1, 1}}, Outline{{0, 0}, {1, 1}, {2, 2}}}) {
        EXPECT_THAT(Triangulate(outline), testing::IsEmpty());
        EXPECT_THROW(MakeExtrusion(outline, {}), ArgumentError);
    }
}

TEST(Primitives, AreClosedFaceOutwardsAndHaveTheRightVolume) {
    MeshData mirrored;
    // A negative scale on one axis turns triangles inside out. Unless Append reverses their order,
    // the volume comes out as -12.
    mirrored.Append(MakeBox({1, 2, 3}), glm::scale(Mat4(1), {-2, 1, 1}));
    // Volumes of the ideal solids. The capsule is 4 high in total, so it is a cylinder of height 2
    // and a sphere: 2 pi + 4 pi / 3 = 10 pi / 3.
    const struct {
        const char* name;
        MeshData mesh;
        float volume;
    } cases[] = {
        {"box", MakeBox({1, 2, 3}), 6},
        {"mirrored box", mirrored, 12},
        {"rounded box", MakeBox({2, 3, 4}, 0.2f), 23.7f},
        {"sphere", MakeSphere(1, 48), 4 * kPi / 3},
        {"cylinder", MakeCylinder(1, 1, 2, 0.1f, 48), 2 * kPi},
        {"cone", MakeCylinder(1, 0, 3, 0, 48), kPi},
        {"capsule", MakeCapsule(1, 4, 48), 10 * kPi / 3},
        {"torus", MakeTorus(2, 0.5f, 48), kPi * kPi},
        {"comb", MakeExtrusion(kComb, {.depth = 2}), 22},
        {"bevelled disc", MakeExtrusion(RoundCorners(kSquare, 1), {.depth = 2, .bevel = 0.1f}), 2 * kPi},
    };
    for (const auto& [name, mesh, expected] : cases) {
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices.at(mesh.indices[i]);
            const Vec3 face = glm::cross(mesh.vertices.at(mesh.indices[i + 1]).position - a.position,
                                         mesh.vertices.at(mesh.indices[i + 2]).position - a.position);
            // Zero is allowed because a triangle may collapse to a line, which leaves its cross
            // product without a length.
            ASSERT_GE(glm::dot(face, a.normal), 0) << name;
            // Measured from a point outside, so that a hole would show.
            volume += glm::dot(face, a.position - Vec3(7, 8, 9)) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f) << name;
    }
}

}  // namespace
}  // namespace engine
