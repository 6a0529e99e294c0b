#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class ObjectTemplate;

enum class SceneLoadMode { Single, Additive };

/// The loaded scenes. It updates their components and carries out destruction.
class World final : public Owner {
public:
    World();

    /// Where new roots go. Before the first load it is an empty scene without a name.
    Scene& ActiveScene() const { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    /// The scene that no scene change unloads.
    Scene& LastingScene() const { return *scenes_.front(); }
    /// The lasting scene first.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    std::size_t ObjectCount() const;

    /// Makes a scene of the template's children, under the template's name. A single load first unloads the
    /// others and makes the new one active. It happens in the next destruction phase, whoever dies meanwhile.
    Task<> LoadScene(std::shared_ptr<const ObjectTemplate> scene, SceneLoadMode mode = SceneLoadMode::Single);
    /// The same at once, which is only safe between frames.
    Scene& LoadSceneNow(const ObjectTemplate& scene, SceneLoadMode mode = SceneLoadMode::Single);
    /// In the next destruction phase. The only loaded scene stays until a load replaces it.
    Task<> UnloadScene(std::string name);

    /// The components of that class or interface on active objects.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (Component* component : ActiveComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* FindComponent() const {
        const std::vector<T*> found = FindComponents<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The first active object of that name.
    SceneObject* FindObject(std::string_view name) const;

    void DestroyLater(Entity& entity) { doomed_.emplace_back(entity); }

private:
    friend class Component;
    friend class SceneObject;

    std::vector<Component*> ActiveComponents() const;
    void Enlist(Component& component);
    void Delist(Component& component);
    void StartNewcomers();
    void Call(void (Component::*update)());
    void CompactRunning();

    void Sweep();
    void Retire(const std::vector<Handle<Entity>>& entities);
    static std::vector<Component*> ComponentsOf(const std::vector<Handle<Entity>>& entities);
    static void Free(Component& component);
    static void Free(SceneObject& object);
    void Empty(Scene& scene);
    void Unload(Scene& scene);
    void UnloadAll();
    void ShutDown();

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    /// In the order in which they began to run; one that stops leaves a null until the frame's end.
    std::vector<Component*> running_;
    std::vector<Handle<Component>> newcomers_;
    std::vector<Handle<Entity>> doomed_;
    std::vector<Component*> spareList_;
};

/// The current run's world.
World& GetWorld();

}  // namespace engine
