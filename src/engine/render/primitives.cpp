/*
 * Builds triangle meshes for simple solids. Boxes place one generated side six times. Round shapes
 * describe a profile, mostly through AddArc, and MakeLathe sweeps it about the Y axis. Extrusions
 * triangulate an outline for front and back and raise a wall from each edge. Lathe and extrusion
 * both rest on EdgesOf, which needs the outside on the right of the direction of travel and
 * settles at each corner whether the neighbours blend their normals or keep a crease.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/errors.h"
#include "engine/render/polygon.h"

namespace engine {
namespace {

/// The cosine of the sharpest corner that is still shaded smoothly.
constexpr float kCreaseCosine = 0.69f;
/// How much of a wall's normal must point up for the wall to count as a top.
constexpr float kTopSlope = 0.45f;
// The lip hangs in full once the shading normal points up this much. At 0.7, midway from
// kTopSlope, it hangs half as far.
constexpr float kFullLipSlope = 0.95f;
constexpr float kLongestMitre = 2;
// Holds the lip just in front of the face, since two surfaces at the same depth would flicker.
constexpr float kLipRelief = 0.01f;
constexpr int kBevelSteps = 2;

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

void AddArc(std::vector<Vec2>& points, Vec2 center, float radius, float fromDegrees, float toDegrees,
            int steps) {
    // Both ends are included, so `steps` must be above zero and steps + 1 points are added: 2
    // steps from -90 to 0 give -90, -45 and 0.
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(center + OnCircle(glm::mix(fromDegrees, toDegrees, t)) * radius);
    }
}

/// One edge of a line of points that has the outside on its right.
struct Edge {
    std::array<Vec2, 2> ends;
    Vec2 normal;
    /// The normal to shade each end with.
    std::array<Vec2, 2> shading;
    /// Where each end goes when all edges move outwards by one unit.
    std::array<Vec2, 2> mitre;
};

// Settles the corner where `before` ends and `after` starts. Both get the same mitre, but they
// share a shading normal only at a gentle corner: a turn of 45 degrees (cosine 0.707) is smoothed,
// one of 60 (0.5) stays sharp.
void Join(Edge& before, Edge& after) {
    const float cosine = glm::dot(before.normal, after.normal);
    const Vec2 bisector = Normalized(before.normal + after.normal);
    // Dividing by the cosine of half the turn moves both edges by exactly one unit: a right angle
    // gives 1 / 0.707 = 1.414. The floor of 0.5 caps the length at 2, reached at a turn of 120
    // degrees.
    before.mitre[1] = bisector / std::max(glm::dot(bisector, after.normal), 1 / kLongestMitre);
    after.mitre[0] = before.mitre[1];
    if (cosine < kCreaseCosine) return;
    // The longer edge has more say, so a flat side stays flat next to its rounded corner.
    before.shading[1] = Normalized(before.normal * glm::distance(before.ends[0], before.ends[1]) +
                                   after.normal * glm::distance(after.ends[0], after.ends[1]));
    after.shading[0] = before.shading[1];
}

std::vector<Edge> EdgesOf(std::span<const Vec2> points) {
    std::vector<Edge> edges;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = Normalized(points[i] - points[i - 1]);
        // Repeated points make no edge, so a profile may double a point, as a cone does at its
        // tip.
        if (along == Vec2()) continue;
        const Vec2 normal(along.y, -along.x);
        edges.push_back({{points[i - 1], points[i]}, normal, {normal, normal}, {normal, normal}});
    }
    for (std::size_t i = 1; i < edges.size(); ++i) Join(edges[i - 1], edges[i]);
    // A loop repeats its first point at the end. The tolerance allows for a full circle whose
    // computed last point misses the first by a rounding error.
    const bool isClosed = edges.size() > 1 && glm::distance(points.front(), points.back()) < 1e-5f;
    if (isClosed) Join(edges.back(), edges.front());
    return edges;
}

/// Joins the last `rows` pairs of vertices into a ribbon.
void AddRibbon(MeshData& mesh, std::size_t rows) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size() - 2 * rows);
    for (std::uint32_t i = first; i + 2 < mesh.NextIndex(); i += 2) mesh.AddQuad(i, i + 1, i + 3, i + 2);
}

// Builds the wall of one edge as rows of two vertices, one for each end. Every row is pulled in by
// `bevel` and pushed out again along the mitre, so neighbouring walls meet at their corner.
void AddWall(MeshData& mesh, const Edge& edge, const Extrusion& extrusion, float bevel) {
    const bool isTop = edge.normal.y > kTopSlope;
    const Color color = isTop ? extrusion.topColor : extrusion.sideColor;
    const float frontZ = -extrusion.depth / 2;
    const auto onFront = [&](int end) { return edge.ends[end] - edge.mitre[end] * bevel; };

    // Rows run from the front face's rim over the wall to the back face's rim.
    std::vector<Vec2> rows;
    if (bevel > 0) AddArc(rows, {}, 1, -90, 0, kBevelSteps);
    if (bevel > 0) AddArc(rows, {}, 1, 0, 90, kBevelSteps);
    if (bevel <= 0) rows.assign(2, {1, 0});
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The first half of the rows hangs on the front, the rest on the back. With depth 2 and
        // bevel 0.25, z starts at -0.75 - 0.25 = -1, reaches -0.75, jumps to 0.75 and ends at 1.
        const float z = (frontZ + bevel) * (row < rows.size() / 2 ? 1.f : -1.f) + rows[row].y * bevel;
        for (const int end : {0, 1}) {
            mesh.vertices.push_back({.position = {onFront(end) + edge.mitre[end] * bevel * rows[row].x, z},
                                     .normal = {edge.shading[end] * rows[row].x, rows[row].y},
                                     .color = color});
        }
    }
    AddRibbon(mesh, rows.size());

    if (!isTop || extrusion.lip <= 0) return;
    for (const int end : {0, 1}) {
        // It thins out as the top rolls over into a wall.
        const float drop = extrusion.lip * glm::smoothstep(kTopSlope, kFullLipSlope, edge.shading[end].y);
        mesh.vertices.push_back(
            {.position = {onFront(end) - Vec2(0, drop), frontZ - kLipRelief}, .color = color});
    }
    for (const int end : {0, 1})
        mesh.vertices.push_back({.position = {onFront(end), frontZ}, .color = color});
    AddRibbon(mesh, 2);
}

/// The side of a rounded box that faces -Z, with its half of each adjoining edge.
MeshData MakeBoxSide(Vec3 half, float radius) {
    const Vec3 core = half - radius;
    // The two zeros differ only in sign, which copysign reads below to pick a corner of the flat
    // middle. The outer stops tilt the normal halfway towards the adjoining sides.
    const std::vector<float> stops = radius > 0 ? std::vector{-1.f, -0.f, 0.f, 1.f} : std::vector{-0.f, 0.f};
    MeshData side;
    for (const float y : stops) {
        for (const float x : stops) {
            const Vec3 normal = glm::normalize(Vec3(x, y, -1));
            const Vec3 corner(std::copysign(core.x, x), std::copysign(core.y, y), -core.z);
            const Vec3 position = corner + normal * radius;
            side.vertices.push_back({position, normal, Vec2(position) / Vec2(half) / 2.f + 0.5f, {}});
        }
    }
    const auto count = static_cast<std::uint32_t>(stops.size());
    for (std::uint32_t i = 0; i < count * (count - 1); ++i) {
        if (i % count != count - 1) side.AddQuad(i, i + count, i + count + 1, i + 1);
    }
    return side;
}

}  // namespace

MeshData MakeQuad(Vec2 size) {
    MeshData quad;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quad.vertices.push_back({.position = {(uv - 0.5f) * size, 0}, .uv = uv});
    }
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}

MeshData MakeBox(Vec3 size, float edgeRadius) {
    const Vec3 half = size / 2.f;
    const float radius = std::min({edgeRadius, half.x, half.y, half.z});
    MeshData box;
    for (const Vec2& turn :
         {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(270, 0)}) {
        glm::mat3 rotation = glm::mat3_cast(FromEuler({turn, 0}));
        // The sines and cosines of right angles come out slightly off. Rounded to 0, 1 or -1, they
        // let neighbouring sides meet exactly.
        for (int column = 0; column < 3; ++column) rotation[column] = glm::round(rotation[column]);
        // With the vector on the left, the product applies the inverse turn and gives the half
        // size as this side sees it: (1, 2, 3) becomes (3, 2, 1) after a quarter turn about Y.
        box.Append(MakeBoxSide(glm::abs(half * rotation), radius), Mat4(rotation));
    }
    return box;
}

MeshData MakeLathe(std::span<const Vec2> profile, int segments) {
    if (segments < 3) throw ArgumentError("A round shape needs at least 3 segments");
    MeshData mesh;
    const auto ringSize = static_cast<std::uint32_t>(segments);
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        for (int i = 0; i < segments; ++i) {
            const Vec2 out = OnCircle(360.f * static_cast<float>(i) / static_cast<float>(segments));
            mesh.vertices.push_back({.position = {out.x * point.x, point.y, out.y * point.x},
                                     .normal = {out.x * normal.x, normal.y, out.y * normal.x}});
        }
    };

    Vec2 lastShading;
    for (const Edge& edge : EdgesOf(profile)) {
        // A smooth corner reuses the ring that the edge before ended with, while a crease needs a
        // second ring in the same place with its own normal. Either way the edge's start is the
        // newest ring, which `lower` relies on.
        if (edge.shading[0] != lastShading) addRing(edge.ends[0], edge.shading[0]);
        const std::uint32_t upper = mesh.NextIndex();
        const std::uint32_t lower = upper - ringSize;
        addRing(edge.ends[1], edge.shading[1]);
        lastShading = edge.shading[1];
        for (std::uint32_t i = 0; i < ringSize; ++i) {
            const std::uint32_t next = (i + 1) % ringSize;
            // A ring on the axis shrinks to a point, so the triangle with two corners on it would
            // have no area and is left out.
            if (edge.ends[1].x > 1e-5f) mesh.AddTriangle(lower + i, upper + i, upper + next);
            if (edge.ends[0].x > 1e-5f) mesh.AddTriangle(lower + i, upper + next, lower + next);
        }
    }
    return mesh;
}

MeshData MakeSphere(float radius, int segments) {
    return MakeCapsule(radius, 0, segments);
}

MeshData MakeCylinder(float bottomRadius, float topRadius, float height, float edgeRadius, int segments) {
    const std::array<Vec2, 4> corners{
        {{0, -height / 2}, {bottomRadius, -height / 2}, {topRadius, height / 2}, {0, height / 2}}};
    if (edgeRadius <= 0) return MakeLathe(corners, segments);

    const float slope = glm::degrees(std::atan2(bottomRadius - topRadius, height));
    const float radius = std::min(edgeRadius, height / 2);
    // The distance from a corner to where its arc touches the flat end, which places the arc's
    // centre. An upright wall turns by 90 degrees and gets the radius itself, as the tangent of 45
    // is 1.
    const auto inset = [&](float degrees) { return radius * std::tan(glm::radians(degrees / 2)); };
    std::vector<Vec2> profile{corners[0]};
    AddArc(profile, {std::max(0.f, bottomRadius - inset(90 + slope)), radius - height / 2}, radius, -90,
           slope, 3);
    AddArc(profile, {std::max(0.f, topRadius - inset(90 - slope)), height / 2 - radius}, radius, slope, 90,
           3);
    profile.push_back(corners[3]);
    return MakeLathe(profile, segments);
}

MeshData MakeCapsule(float radius, float height, int segments) {
    // Half the straight part: radius 1 and height 5 give 1.5. At zero the two arcs meet and form a
    // sphere.
    const float reach = std::max(0.f, height / 2 - radius);
    const int steps = std::max(2, segments / 4);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, steps);
    AddArc(profile, {0, reach}, radius, 0, 90, steps);
    MeshData mesh = MakeLathe(profile, segments);
    for (Vertex& vertex : mesh.vertices) {
        // Replaces the averaged normals with exact ones, which point away from the nearest point
        // between the centres of the caps.
        vertex.normal = Normalized(vertex.position - kUp * std::clamp(vertex.position.y, -reach, reach));
    }
    return mesh;
}

MeshData MakeTorus(float radius, float tubeRadius, int segments) {
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, tubeRadius, 0, 360, std::max(8, segments / 2));
    return MakeLathe(profile, segments);
}

MeshData MakeExtrusion(std::span<const Vec2> outline, const Extrusion& extrusion) {
    std::vector<Vec2> loop(outline.begin(), outline.end());
    if (SignedArea(loop) < 0) std::ranges::reverse(loop);
    if (!loop.empty()) loop.push_back(loop.front());
    const std::vector<Edge> edges = EdgesOf(loop);
    const float bevel = std::clamp(extrusion.bevel, 0.f, std::abs(extrusion.depth) / 2);

    std::vector<Vec2> corners;
    std::vector<Vec2> rim;
    // One point for each edge leaves out repeated points and keeps both lists in step, so
    // triangles found for either fit the vertices below.
    for (const Edge& edge : edges) {
        corners.push_back(edge.ends[0]);
        rim.push_back(edge.ends[0] - edge.mitre[0] * bevel);
    }
    MeshData face{.indices = Triangulate(rim)};
    // A bevel too wide for a narrow place makes the rim cross itself; the outline's triangles still serve.
    if (face.indices.empty()) face.indices = Triangulate(corners);
    if (face.indices.empty()) throw ArgumentError("The outline encloses nothing or crosses itself");
    for (const Vec2& point : rim) {
        face.vertices.push_back(
            {.position = {point, -extrusion.depth / 2}, .uv = point, .color = extrusion.frontColor});
    }

    MeshData mesh = face;
    mesh.Append(face, glm::scale(Mat4(1), {1, 1, -1}));
    for (const Edge& edge : edges) AddWall(mesh, edge, extrusion, bevel);
    return mesh;
}

}  // namespace engine
