#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "engine/core/describe.h"
#include "engine/render/mesh.h"

namespace engine {

/// One coloured, placed piece of a model. The members that a kind does not use are ignored.
struct Shape {
    enum class Kind {
        /// Just its `shapes` and its `model`.
        Group,
        /// `size`, `round`.
        Box,
        /// `radius`; a `scale` makes it an egg.
        Sphere,
        /// `radius`, `height`, `round`.
        Cylinder,
        /// `radius`, `topRadius`, `height`, `round`.
        Cone,
        /// `radius`, `height`.
        Capsule,
        /// `radius`, `thickness`.
        Torus,
        /// `points` as (radius, height), from bottom to top.
        Lathe,
        /// `points` as an outline in XY, `round`, `depth`, `bevel`, `topColor`, `frontColor`, `lip`.
        Extrude,
        /// `size`; faces -Z, and is the kind to put a texture on.
        Quad,
    };
    DESCRIBE_NESTED_ENUM(Kind, Group, Box, Sphere, Cylinder, Cone, Capsule, Torus, Lathe, Extrude, Quad)

    /// `count` in all: each is moved by `offset` and turned about the origin by `rotation` once more.
    struct Repeat {
        int count = 1;
        Vec3 offset;
        Vec3 rotation;

        DESCRIBE(Repeat, (), count, offset, rotation)
    };

    Kind shape = Kind::Group;
    /// Also tints what a group holds.
    Color color;
    /// Makes `color` the top of a vertical gradient; like it, this tints a group.
    std::optional<Color> bottomColor;

    Vec3 position;
    /// The round kinds stand on Y, so [90, 0, 0] turns one into a wheel that faces the camera.
    Vec3 rotation;
    Vec3 scale{1};
    Repeat repeat;
    /// Adds the mirror image of all repeats for each axis named: "x", "z", "xz".
    std::string mirror;

    Vec3 size{1};
    float radius = 0.5f;
    float topRadius = 0;
    float height = 1;
    float thickness = 0.2f;
    /// The radius of edges, or of an outline's corners.
    float round = 0;
    /// Steps around a round kind. Far scenery does with 10 to 16.
    int segments = 20;

    std::vector<Vec2> points;
    /// These five are as in Extrusion; an absent colour is `color`.
    float depth = 1;
    float bevel = 0;
    float lip = 0;
    std::optional<Color> topColor;
    std::optional<Color> frontColor;

    std::vector<Shape> shapes;
    /// The key of a model to include.
    std::string model;

    DESCRIBE(Shape, (), shape, color, bottomColor, position, rotation, scale, repeat, mirror, size, radius,
             topRadius, height, thickness, round, segments, points, depth, bevel, lip, topColor, frontColor,
             shapes, model)
};

/// Throws a FormatError that names the shape at fault.
MeshData BuildShapes(const std::vector<Shape>& shapes);

/// A mesh described as shapes, which are merged so that it is drawn in one go. In JSON it is
///
///     { "shapes": [ { "shape": "Box", "size": [2, 0.6, 1], "round": 0.2, "color": "$red" }, ... ] }
///
/// or the key of a file like that. Copies share the mesh.
class Model {
public:
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<Model> Load(const AssetFile& file);
    static std::optional<Model> Parse(std::string_view key);

    Model() = default;
    explicit Model(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

    /// Turns freshly read shapes into the mesh.
    void Build();
    /// Null for an empty model.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }

private:
    std::vector<Shape> shapes_;
    std::shared_ptr<const Mesh> mesh_;

    DESCRIBE(Model, (), shapes_)
};

}  // namespace engine
