/*
 * Turns a list of points into a flat ribbon in the plane of the view. Draw walks the points once,
 * laying a fan at the start, at each corner and at the end, with a quad between neighbours. Since
 * the shape depends on where the viewer is, the mesh is rebuilt at each draw, in world space.
 */
#include "engine/render/line_renderer.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kArcStep = kPi / 10;

/// Builds a line from straight pieces and the fans between them. Angles are radians, as the viewer sees them.
class Ribbon {
public:
    // The axes carry the radius already, so Rim() needs just an angle.
    Ribbon(const View& view, float radius) : right_(view.right * radius), up_(view.up * radius) {}

    float Heading(Vec3 from, Vec3 to) const {
        return std::atan2(glm::dot(to - from, up_), glm::dot(to - from, right_));
    }

    void AddPiece(const Vertex& from, const Vertex& to, float heading) {
        const std::uint32_t first = mesh.NextIndex();
        const float left = heading + kPi / 2;
        // Goes round the piece: left side from start to end, then right side back.
        mesh.vertices.insert(mesh.vertices.end(),
                             {Rim(from, left), Rim(to, left), Rim(to, left + kPi), Rim(from, left + kPi)});
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }

    // The sweep may be negative, which winds the triangles the other way; the default material is
    // two-sided and shows both. A sweep of 45 degrees takes 3 steps of 15. A sweep of 0 takes
    // none, so nothing is divided by zero.
    void AddFan(const Vertex& center, float from, float sweep) {
        const int steps = static_cast<int>(std::ceil(std::abs(sweep) / kArcStep));
        const std::uint32_t hub = mesh.NextIndex();
        mesh.vertices.insert(mesh.vertices.end(), {center, Rim(center, from)});
        for (int step = 1; step <= steps; ++step) {
            mesh.vertices.push_back(
                Rim(center, from + sweep * static_cast<float>(step) / static_cast<float>(steps)));
            mesh.AddTriangle(hub, hub + step, hub + step + 1);
        }
    }

    MeshData mesh;

private:
    Vertex Rim(Vertex center, float angle) const {
        center.position += right_ * std::cos(angle) + up_ * std::sin(angle);
        return center;
    }

    Vec3 right_;
    Vec3 up_;
};

}  // namespace

LineRenderer::LineRenderer() {
    material = {.blend = Blend::Transparent, .lit = false, .fogged = false, .twoSided = true};
}

std::optional<Bounds> LineRenderer::VisibleBounds() const {
    if (points.empty()) return std::nullopt;
    Bounds bounds{ToWorld(points.front()), ToWorld(points.front())};
    for (const Vec3& point : points) bounds.Enclose(ToWorld(point));
    // Grown along every axis, because the ribbon may face any way.
    return Bounds{bounds.min - WorldRadius(), bounds.max + WorldRadius()};
}

void LineRenderer::Draw(Painter& painter) const {
    Ribbon ribbon(painter.CurrentView(), WorldRadius());
    // Needs at least one point; VisibleBounds() gives none for an empty line.
    Vertex last{.position = ToWorld(points.front()), .color = startColor};
    std::optional<float> lastHeading;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const Vertex next{.position = ToWorld(points[i]), .color = Lerp(startColor, endColor, progress)};
        // Two equal points have no heading. Progress still counts the skipped one, so the colours
        // stay tied to the index.
        if (next.position == last.position) continue;

        const float heading = ribbon.Heading(last.position, next.position);
        if (lastHeading) {
            // The gap opens on the outside of the turn.
            const float turn = std::remainder(heading - *lastHeading, 2 * kPi);
            // For a turn from 0 to 90 degrees the fan starts at -90, the right edge of the last
            // piece, and ends at 0, the right edge of the next.
            ribbon.AddFan(last, *lastHeading - std::copysign(kPi / 2, turn), turn);
        } else {
            // The first cap is the half circle behind the start.
            ribbon.AddFan(last, heading + kPi / 2, kPi);
        }
        ribbon.AddPiece(last, next, heading);
        last = next;
        lastHeading = heading;
    }
    // The last cap is the half circle ahead. If no piece was drawn, as with a single point, a full
    // disc stands for the line.
    ribbon.AddFan(last, lastHeading.value_or(0) - kPi / 2, lastHeading ? kPi : 2 * kPi);
    mesh_.Set(std::move(ribbon.mesh));
    painter.Draw(mesh_, material, Mat4(1));
}

Vec3 LineRenderer::ToWorld(Vec3 point) const {
    return useWorldSpace ? point : GetTransform().TransformPoint(point);
}

float LineRenderer::WorldRadius() const {
    // Only the x scale counts, and its sign does not: a width of 0.2 at a scale of -3 gives 0.3.
    return width / 2 * (useWorldSpace ? 1 : std::abs(GetTransform().LossyScale().x));
}

}  // namespace engine
