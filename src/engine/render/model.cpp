/*
 * Turns descriptions of shapes into a single mesh. BuildShapes merges what BuildShape makes of
 * each entry: a solid that is placed, painted, repeated and then mirrored. A group goes back
 * through BuildShapes and may take in the mesh of another model from the assets. Model::Load keeps
 * its key in a shared set while it builds, so a model that leads back to itself throws instead of
 * recursing without end.
 */
#include "engine/render/model.h"

#include <set>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/type_of.h"
#include "engine/render/polygon.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

/// The keys of the models that are in the middle of loading.
struct OpenModels {
    std::set<std::string> keys;
};

Mat4 Pose(Vec3 position, Vec3 degrees) {
    // Turns first and moves afterwards, so the position is not rotated.
    return glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees));
}

MeshData MakeSolid(const Shape& shape) {
    using enum Shape::Kind;
    switch (shape.shape) {
        case Box: return MakeBox(shape.size, shape.round);
        case Sphere: return MakeSphere(shape.radius, shape.segments);
        case Cylinder:
            return MakeCylinder(shape.radius, shape.radius, shape.height, shape.round, shape.segments);
        case Cone:
            return MakeCylinder(shape.radius, shape.topRadius, shape.height, shape.round, shape.segments);
        case Capsule: return MakeCapsule(shape.radius, shape.height, shape.segments);
        case Torus: return MakeTorus(shape.radius, shape.thickness / 2, shape.segments);
        case Lathe: return MakeLathe(shape.points, shape.segments);
        case Quad: return MakeQuad(shape.size);
        case Extrude:
            return MakeExtrusion(RoundCorners(shape.points, shape.round),
                                 {.depth = shape.depth,
                                  .bevel = shape.bevel,
                                  .sideColor = shape.color,
                                  .topColor = shape.topColor.value_or(shape.color),
                                  .frontColor = shape.frontColor.value_or(shape.color),
                                  .lip = shape.lip});
        case Group: break;
    }
    MeshData group = BuildShapes(shape.shapes);
    if (shape.model.empty()) return group;
    // A model without shapes has no mesh and adds nothing.
    if (const auto mesh = Assets().Load<Model>(shape.model)->GetMesh()) group.Append(mesh->Data());
    return group;
}

void Paint(MeshData& mesh, const Shape& shape) {
    const Bounds bounds = mesh.CalculateBounds();
    for (Vertex& vertex : mesh.vertices) {
        // The lower limit avoids dividing by zero for a flat shape, whose vertices all get height
        // 0 and so the bottom colour.
        const float height = (vertex.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f);
        // An extrusion comes painted, and its top keeps its own colour all the way down.
        if (shape.shape != Shape::Kind::Extrude) {
            // Multiplied, so the parts of a group keep their own colours beneath the group's tint.
            vertex.color = vertex.color * Lerp(shape.bottomColor.value_or(shape.color), shape.color, height);
        } else if (shape.bottomColor && vertex.color != shape.topColor) {
            vertex.color = Lerp(*shape.bottomColor, vertex.color, height);
        }
    }
}

void AddMirrorImage(MeshData& mesh, char axis) {
    if (axis < 'x' || axis > 'z') throw FormatError("mirror: '{}' is not an axis", axis);
    Vec3 flip(1);
    flip[axis - 'x'] = -1;
    // Appends a copy, since Append() cannot read from the mesh that it is growing.
    mesh.Append(MeshData(mesh), glm::scale(Mat4(1), flip));
}

MeshData BuildShape(const Shape& shape) {
    MeshData placed;
    // Scales first, then rotates, then moves.
    placed.Append(MakeSolid(shape), glm::scale(Pose(shape.position, shape.rotation), shape.scale));
    // Painted after placing, so the gradient runs along the parent's y axis even if the shape is
    // tilted, and before repeating, so each copy has the full gradient.
    Paint(placed, shape);

    MeshData all;
    for (int copy = 0; copy < shape.repeat.count; ++copy) {
        const auto steps = static_cast<float>(copy);
        // Each copy turns about the parent's origin, not its own middle: a shape at x = 1 with a
        // count of 4 and 90 degrees about y makes a ring. Copy 0 stays in place, and a count of 0
        // leaves nothing.
        all.Append(placed, Pose(shape.repeat.offset * steps, shape.repeat.rotation * steps));
    }
    // Each axis doubles what is there, so "xz" makes four. The flip is through the parent's
    // origin: a shape at x = 2 gets a twin at x = -2.
    for (const char axis : shape.mirror) AddMirrorImage(all, axis);
    return all;
}

}  // namespace

MeshData BuildShapes(const std::vector<Shape>& shapes) {
    MeshData merged;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        try {
            merged.Append(BuildShape(shapes[i]));
        } catch (const Error& error) {
            // Nested groups each add their index on the way out, which spells the path to the
            // faulty shape.
            throw FormatError("shapes[{}]: {}", i, error.what());
        }
    }
    return merged;
}

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
    auto model = std::static_pointer_cast<Model>(detail::LoadDescribed(TypeOf<Model>(), file));
    auto& open = System<OpenModels>().keys;
    // Thrown outside the try block, so the key stays in the set until the outer load that put it
    // there removes it.
    if (!open.insert(file.key).second) throw FormatError("the model includes itself");
    try {
        model->Build();
    } catch (...) {
        // A key left behind would make the next attempt look like a cycle.
        open.erase(file.key);
        throw;
    }
    open.erase(file.key);
    return model;
}

std::optional<Model> Model::Parse(std::string_view key) {
    return *Assets().Load<Model>(key);
}

void Model::Build() {
    // Keeps the present mesh when there is nothing to build, so calling this again is harmless.
    if (shapes_.empty()) return;
    // Dropping the shapes makes the model cheap to clone. The mesh, built piece by piece, has room to spare,
    // and it is kept for the whole run.
    MeshData data = BuildShapes(std::exchange(shapes_, {}));
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    mesh_ = std::make_shared<Mesh>(std::move(data));
}

}  // namespace engine
