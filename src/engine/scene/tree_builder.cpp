/*
 * Assembles objects without waking them, and copies whole trees of them field by field through
 * their type descriptions. A copy goes in steps: the trees are duplicated while a map from each
 * original to its copy is filled, then handles inside the copies are redirected by that map, then
 * the components hear that they are loaded. Waking is a separate last call, left to the caller.
 */
#include "engine/scene/tree_builder.h"

#include <unordered_map>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// One Cloner serves a whole batch, as the map must know every tree before any handle is
// redirected.
class Cloner {
public:
    SceneObject& CopyTree(const SceneObject& original, Scene& scene, Transform* parent) {
        // Listed first, as a copy may be placed under its own original.
        const std::vector<Transform*> children = original.GetTransform().Children();
        auto transform = std::static_pointer_cast<Transform>(CopyComponent(original.GetTransform()));
        SceneObject& copy = TreeBuilder::AddObject(scene, parent, std::move(transform));
        copy.name = original.name;
        copy.tag = original.tag;
        copy.layer = original.layer;
        TreeBuilder::SetActive(copy, original.IsActive());
        copies_[&original] = &copy;

        // The first component is the transform, which is already in place.
        for (const auto& component : original.Components() | std::views::drop(1)) {
            TreeBuilder::AddComponent(copy, CopyComponent(*component));
        }
        for (const Transform* child : children) CopyTree(child->Object(), scene, &copy.GetTransform());
        return copy;
    }

    void RedirectHandles() const {
        for (const Ref component : components_) Redirect(component);
    }

private:
    std::shared_ptr<Component> CopyComponent(const Component& original) {
        const Ref from = RefToComponent(original);
        const Instance copy = from.type->Create();
        for (const Field& field : from.type->fields) {
            const Ref value = field.Of(from);
            // A field whose type cannot be copied keeps the value that Create gave it.
            if (value.type->copy) value.type->copy(value.address, field.Of(copy.GetRef()).address);
        }
        components_.push_back(copy.GetRef());
        auto component = copy.As<Component>();
        copies_[&original] = component.get();
        return component;
    }

    /// What a shared pointer holds is shared with the original, so the walk stops there.
    void Redirect(Ref value) const {
        const Type& type = *value.type;
        if (type.kind == TypeKind::Handle) {
            auto& handle = *static_cast<AnyHandle*>(value.address);
            const auto copy = copies_.find(handle.GetEntity());
            // A target outside the copied trees is not in the map, so the handle keeps pointing at
            // it.
            if (copy != copies_.end()) handle = AnyHandle(copy->second);
        } else if (type.kind == TypeKind::Object) {
            for (const Field& field : type.fields) Redirect(field.Of(value));
        } else if (type.kind == TypeKind::Optional) {
            if (void* held = type.get(value.address)) Redirect({&type.element(), held});
        } else if (type.forEach) {
            type.forEach(value.address, [&](void*, void* element) { Redirect({&type.element(), element}); });
        }
    }

    std::unordered_map<const Entity*, Entity*> copies_;
    std::vector<Ref> components_;
};

}  // namespace

SceneObject& TreeBuilder::AddObject(Scene& scene, Transform* parent, std::shared_ptr<Transform> transform) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    if (!transform) transform = std::make_shared<Transform>();
    object->transform_ = transform.get();
    // Attached before anything else, which keeps the transform first in the component list.
    object->Attach(std::move(transform));
    return scene.Add(std::move(object), parent);
}

void TreeBuilder::AddComponent(SceneObject& object, std::shared_ptr<Component> component) {
    object.Attach(std::move(component));
}

std::vector<SceneObject*> TreeBuilder::Clone(const std::vector<Transform*>& originals, Scene& scene,
                                             Transform* parent) {
    Cloner cloner;
    std::vector<SceneObject*> copies;
    for (const Transform* original : originals) {
        copies.push_back(&cloner.CopyTree(original->Object(), scene, parent));
    }
    // Only after the last tree, since a handle in the first may point into the last.
    cloner.RedirectHandles();
    // An exception ends the calls for its own tree; the other trees still get theirs.
    for (SceneObject* copy : copies) LogFailureOf([copy] { NotifyLoaded(*copy); });
    return copies;
}

void TreeBuilder::NotifyLoaded(SceneObject& root) {
    for (Component* component : root.AllComponents()) SceneObject::NotifyLoaded(*component);
}

void TreeBuilder::Activate(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> affected;
    // Every root is marked before any component wakes, so that code run on waking finds the other
    // trees already marked.
    for (SceneObject* root : roots) root->MarkActivity(affected);
    SceneObject::Awaken(affected);
}

Ref RefToComponent(const Component& component) {
    // A plain Transform needs no registration; a class derived from it goes through the lookup
    // like the rest.
    if (typeid(component) == typeid(Transform)) return RefTo(static_cast<const Transform&>(component));
    const Type* type = FindType(typeid(component));
    if (!type || !type->Is<Component>()) {
        throw InvalidOperationError("{} is not a described and registered component",
                                    ShortName(typeid(component)));
    }
    // The cast to void gives the start of the most derived object, which can differ from the
    // Component's address under multiple inheritance.
    return {type, const_cast<void*>(dynamic_cast<const void*>(&component))};
}

}  // namespace engine
