/*
 * Builds a sleeping tree of objects from JSON. FromText expands the includes, then TemplateReader
 * works in two passes. ReadObject makes the objects and components, sets the objects' own
 * properties and notes each component in unfilled_; Fill then binds handles by name and reads the
 * components' members. NotifyLoaded comes last, when the whole tree has its values. Errors carry a
 * path such as "Gate/Leaf.BoxCollider", built up on the way down.
 */
#include "engine/scene/object_template.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "engine/scene/template_includes.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

// Keys that belong to the object itself; ReadObject takes any other key for a component's name.
constexpr std::array kObjectMembers{"name",     "tag",      "layer", "active",
                                    "position", "rotation", "scale", "children"};
constexpr int kLayerCount = 32;

/// The object itself, or its component of that type.
Entity* PartOf(SceneObject& object, TypeId type) {
    if (type == TypeId::Of<SceneObject>()) return &object;
    for (const auto& component : object.Components()) {
        if (RefToComponent(*component).type->Is(type)) return component.get();
    }
    return nullptr;
}

// Widens the search from `start` upwards: below each scope first, then the scope's own name, so
// the nearest scope wins. From Leaf in Gate/Hinge/Leaf, "Gate" is found once the scope has reached
// the root.
Transform* FindNear(Transform& start, std::string_view path) {
    if (path == ".") return &start;
    for (Transform* scope = &start; scope; scope = scope->Parent()) {
        if (Transform* found = scope->FindDescendant(path)) return found;
        if (scope->Object().name == path) return scope;
    }
    return nullptr;
}

// A null leaves the handle empty, which also undoes a binding by name. A name that finds nothing,
// or an object without the wanted part, throws.
void ReadHandle(Transform& from, Ref handle, const Json& json) {
    Entity* target = nullptr;
    if (!json.is_null()) {
        const Transform* found = json.is_string() ? FindNear(from, json.get<std::string>()) : nullptr;
        if (!found) throw FormatError("there is no object {}", json.dump());
        target = PartOf(found->Object(), handle.type->target);
        if (!target) throw FormatError("{} has no {}", json.dump(), handle.type->target.Name());
    }
    *static_cast<AnyHandle*>(handle.address) = AnyHandle(target);
}

void BindHandlesByName(const Transform& from, Ref component) {
    for (const Field& field : component.type->fields) {
        if (field.type().kind != TypeKind::Handle) continue;
        // A namesake without the wanted part leaves the handle empty and raises no error, unlike
        // in ReadHandle.
        if (const Transform* namesake = from.FindDescendant(field.name)) {
            *static_cast<AnyHandle*>(field.Of(component).address) =
                AnyHandle(PartOf(namesake->Object(), field.type().target));
        }
    }
}

// `value` goes in as the default and comes back unchanged if the member is absent.
template <class T>
T ReadMember(const Json& object, const char* name, const std::string& path, T value) {
    if (object.contains(name)) {
        ReadJson(RefTo(value), object[name], {.isStrict = true, .path = path + "." + name});
    }
    return value;
}

/// Makes all objects and components first and fills them afterwards, so that a handle can point anywhere.
class TemplateReader {
public:
    void Read(const Json& json, Scene& scene) {
        SceneObject& root = ReadObject(json, scene, nullptr, "");
        for (const Unfilled& unfilled : unfilled_) Fill(unfilled);
        TreeBuilder::NotifyLoaded(root);
    }

private:
    struct Unfilled {
        Instance component;
        // Points into the JSON given to Read, which must stay alive and unaltered until the
        // filling is done.
        const Json* json;
        std::string path;
    };

    SceneObject& ReadObject(const Json& json, Scene& scene, Transform* parent, std::string path) {
        const auto name = ReadMember<std::string>(json, "name", path, "Object");
        path += parent ? "/" + name : name;

        std::shared_ptr<Transform> transform;
        std::vector<std::shared_ptr<Component>> others;
        for (const auto& [key, members] : json.items()) {
            // A null stands for a component that was removed, so it is neither looked up nor made.
            if (members.is_null() || std::ranges::count(kObjectMembers, key) > 0) continue;
            const Instance component = CreateComponent(key, members, path + "." + key);
            if (component.type->Is<Transform>()) {
                if (transform) throw FormatError("{}.{}: the object has a transform already", path, key);
                transform = component.As<Transform>();
            } else {
                others.push_back(component.As<Component>());
            }
        }

        SceneObject& object = TreeBuilder::AddObject(scene, parent, std::move(transform));
        for (auto& component : others) TreeBuilder::AddComponent(object, std::move(component));
        object.name = name;
        // Must come before the children, since they take their default layer from this object.
        ReadProperties(json, object, path);
        if (json.contains("children")) {
            for (const Json& child : json["children"]) ReadObject(child, scene, &object.GetTransform(), path);
        }
        return object;
    }

    Instance CreateComponent(const std::string& key, const Json& members, const std::string& path) {
        // The part from # on only keeps the JSON keys apart: "BoxCollider#2" looks up
        // "BoxCollider". Without a #, find gives npos and the whole key is used.
        const Type* type = Types().Find(key.substr(0, key.find('#')), TypeId::Of<Component>());
        if (!type) throw FormatError("{}: there is no such component", path);
        // Returned as a copy, because unfilled_ may move its elements when it grows.
        return unfilled_.emplace_back(type->Create(), &members, path).component;
    }

    static void ReadProperties(const Json& json, SceneObject& object, const std::string& path) {
        Transform& transform = object.GetTransform();
        object.tag = ReadMember<std::string>(json, "tag", path, "");
        object.layer =
            ReadMember(json, "layer", path, transform.Parent() ? transform.Parent()->Object().layer : 0);
        if (object.layer < 0 || object.layer >= kLayerCount)
            throw FormatError("{}.layer: not in 0..31", path);
        TreeBuilder::SetActive(object, ReadMember(json, "active", path, true));

        // A derived transform places itself by its own members, which are not read yet.
        transform.Transform::SetLocalPosition(ReadMember(json, "position", path, Vec3(0)));
        transform.SetLocalEulerAngles(ReadMember(json, "rotation", path, Vec3(0)));
        // A single number scales all axes alike: 2 becomes (2, 2, 2).
        const bool isUniform = json.contains("scale") && json["scale"].is_number();
        transform.SetLocalScale(isUniform ? Vec3(json["scale"].get<float>())
                                          : ReadMember(json, "scale", path, Vec3(1)));
    }

    static void Fill(const Unfilled& unfilled) {
        Transform& transform = unfilled.component.As<Component>()->GetTransform();
        // By name first, so that a handle given in the JSON overrides this binding.
        BindHandlesByName(transform, unfilled.component.GetRef());
        ReadJson(unfilled.component.GetRef(), *unfilled.json,
                 {.isStrict = true,
                  .path = unfilled.path,
                  .readHandle = std::bind_front(ReadHandle, std::ref(transform))});
    }

    std::vector<Unfilled> unfilled_;
};

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(const AssetFile& file) {
    return FromText(file.ReadText(), file.key);
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view json, const std::string& name) {
    Json expanded = ExpandTemplate(ParseJson(json));
    // Set after the expansion, so that it replaces any name from the JSON or an included template.
    expanded["name"] = name;
    auto result = std::make_shared<ObjectTemplate>();
    TemplateReader().Read(expanded, result->scene_);
    return result;
}

}  // namespace engine
