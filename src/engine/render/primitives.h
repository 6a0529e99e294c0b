#pragma once

#include <span>

#include "engine/render/mesh.h"

// Simple solids, centred on the origin and white unless said otherwise. The round ones stand on the Y axis
// and have `segments` steps around it. Gentle corners are shaded smoothly and sharp ones keep their edge.

namespace engine {

/// One face that looks towards -Z and shows a whole picture.
MeshData MakeQuad(Vec2 size);
MeshData MakeBox(Vec3 size, float edgeRadius = 0);
/// Turns a profile of (radius, y) points, listed from bottom to top, about the Y axis.
MeshData MakeLathe(std::span<const Vec2> profile, int segments);
MeshData MakeSphere(float radius, int segments);
/// A cylinder, or with unequal radii a cone.
MeshData MakeCylinder(float bottomRadius, float topRadius, float height, float edgeRadius, int segments);
/// `height` includes the caps.
MeshData MakeCapsule(float radius, float height, int segments);
/// `radius` reaches the middle of the tube.
MeshData MakeTorus(float radius, float tubeRadius, int segments);

struct Extrusion {
    /// The solid spans z from -depth / 2 to depth / 2.
    float depth = 1;
    /// The radius of the edges around the front and back. They are cut away, so the solid never outgrows
    /// its outline; keep it below the radius of the outline's rounded corners.
    float bevel = 0;
    Color sideColor;
    /// For the walls that face upwards.
    Color topColor;
    Color frontColor;
    /// How far the top colour hangs down the front, as turf does.
    float lip = 0;
};

/// Throws ArgumentError for an outline that encloses nothing or crosses itself.
MeshData MakeExtrusion(std::span<const Vec2> outline, const Extrusion& extrusion);

}  // namespace engine
