#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A named thing in a scene: a transform and any other components. The pointers and references that it
/// hands out last until the end of the frame; keep a Handle for longer.
class SceneObject final : public Entity {
public:
    std::string name;
    std::string tag;
    /// 0..31; cameras, rays and collisions filter by it.
    int layer = 0;

    ~SceneObject() override;

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }

    bool IsActive() const { return isActive_; }
    /// Active, under active ancestors, in a loaded scene.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool isActive);

    /// On an active object OnCreate runs at once; `configure` sets the component up before that.
    template <std::derived_from<Component> T>
    T& AddComponent(const std::function<void(T&)>& configure = {}) {
        const auto component = std::shared_ptr<T>(new T());
        Attach(component);
        if (configure) configure(*component);
        Awaken(*component);
        return *component;
    }
    /// The transform first, then the others as they were added.
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // T is a component class or an interface. "InChildren" and "InParent" start with this object itself,
    // and pass over nothing for being inactive.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws a NotFoundError where GetComponent gives null.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissing(TypeId::Of<T>());
        return *component;
    }
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (const Transform* child : transform_->Children()) {
            if (!found) found = child->Object().GetComponentInChildren<T>();
        }
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !transform_->Parent() ? found
                                              : transform_->Parent()->Object().GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : AllComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    /// The components of this object and all below it, parents first.
    std::vector<Component*> AllComponents() const;

private:
    friend class Scene;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    SceneObject() = default;

    void Attach(std::shared_ptr<Component> component);
    static void Awaken(Component& component);
    static void Awaken(const std::vector<Component*>& components);
    static void NotifyLoaded(Component& component) { component.OnLoaded(); }
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(TypeId component) const;

    Scene* scene_ = nullptr;
    /// Its place in the scene's list.
    std::size_t slot_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    bool isActive_ = true;
    bool isActiveInHierarchy_ = false;

    DESCRIBE(SceneObject, (Entity))
};

/// A new empty object at the origin of `parent`, or of the active scene. `transform` gives it a transform of
/// a derived class.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr,
                          std::shared_ptr<Transform> transform = nullptr);

struct Placement {
    /// Null for a root of the active scene.
    Transform* parent = nullptr;
    /// In world space; when absent, the copy keeps the original's local pose.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Runs on the finished copy before any OnCreate.
    std::function<void(SceneObject&)> prepare;
};

/// Copies an object, usually a template's root, with all below it. Handles that point inside the original
/// point inside the copy.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

/// Destroys an object with all below it, or one component, at the end of the frame. Does nothing to an
/// empty or dead handle.
void Destroy(const Handle<Entity>& entity);
void Destroy(const Handle<Entity>& entity, double afterSeconds);

/// Makes the object a root that survives scene changes.
void KeepAcrossScenes(SceneObject& object);

template <class T>
T* Component::GetComponent() const {
    return Object().GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    return Object().RequireComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren() const {
    return Object().GetComponentInChildren<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
    return Object().GetComponentInParent<T>();
}

}  // namespace engine
