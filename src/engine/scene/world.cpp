/*
 * Holds the loaded scenes and carries their components through a frame: starting, updating and
 * destroying. Running components sit in one list that is walked by index; leaving it only empties
 * a slot, so callbacks may switch components on and off in the middle of a walk. Doomed entities
 * gather in a queue, and a sweep first runs the callbacks of a whole batch and only then frees it.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/scene/object_template.h"
#include "engine/scene/tree_builder.h"

namespace engine {

World::World() {
    // Must stay at index 0: FindScene skips the first entry and UnloadAll stops at it.
    scenes_.push_back(std::make_unique<Scene>("Lasting", true));
    active_ = scenes_.emplace_back(std::make_unique<Scene>("", true)).get();

    OnPhase(Phase::Start, {this, &World::StartNewcomers});
    OnPhase(Phase::FixedUpdate, {this, [this] { Call(&Component::FixedUpdate); }});
    OnPhase(Phase::Update, {this, [this] { Call(&Component::Update); }});
    OnPhase(Phase::LateUpdate, {this, [this] { Call(&Component::LateUpdate); }});
    OnPhase(Phase::Destruction, {this, &World::Sweep});
    OnPhase(Phase::Destruction, {this, &World::CompactRunning});
    Engine::Current().shuttingDown.Add({this, &World::ShutDown});
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_ | std::views::drop(1)) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    for (const auto& scene : scenes_) count += scene->ObjectCount();
    return count;
}

Task<> World::LoadScene(std::shared_ptr<const ObjectTemplate> scene, SceneLoadMode mode) {
    // Waits until this frame's updates and sweep are over, so that no running callback loses its
    // scene. The template is held by value to outlive the wait.
    co_await EndOf(Phase::Destruction);
    LoadSceneNow(*scene, mode);
}

Scene& World::LoadSceneNow(const ObjectTemplate& scene, SceneLoadMode mode) {
    if (mode == SceneLoadMode::Single) UnloadAll();
    Scene& loaded = *scenes_.emplace_back(std::make_unique<Scene>(scene.Root().name, true));
    // Set before the copies wake, as objects that they create without a parent go to the active
    // scene.
    if (mode == SceneLoadMode::Single) active_ = &loaded;
    TreeBuilder::Activate(TreeBuilder::Clone(scene.Root().GetTransform().Children(), loaded, nullptr));
    return loaded;
}

Task<> World::UnloadScene(std::string name) {
    co_await EndOf(Phase::Destruction);
    Scene* scene = FindScene(name);
    // The lasting scene and one other make 2, so the last ordinary scene cannot be unloaded this
    // way.
    const bool hasOthers = scenes_.size() > 2;
    if (scene && hasOthers) Unload(*scene);
}

SceneObject* World::FindObject(std::string_view name) const {
    for (const Component* component : ActiveComponents()) {
        if (component->Object().name == name) return &component->Object();
    }
    return nullptr;
}

std::vector<Component*> World::ActiveComponents() const {
    std::vector<Component*> found;
    for (const auto& scene : scenes_) {
        for (const Transform* root : scene->Roots()) {
            std::ranges::copy_if(root->Object().AllComponents(), std::back_inserter(found),
                                 [](const Component* each) { return each->Object().IsActiveInHierarchy(); });
        }
    }
    return found;
}

void World::Enlist(Component& component) {
    component.slot_ = running_.size();
    running_.push_back(&component);
    // A component that leaves and returns before its start is listed twice; StartNewcomers starts
    // it once.
    if (!component.isStarted_) newcomers_.emplace_back(component);
}

void World::Delist(Component& component) {
    // Emptied, not erased, so that the other slots stay valid: taking b from a, b, c leaves a,
    // null, c, and then taking c leaves only a.
    running_[component.slot_] = nullptr;
    while (!running_.empty() && !running_.back()) running_.pop_back();
}

void World::StartNewcomers() {
    // By index: starting one can add others.
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i].Get();
        // The flag is set before the call, so an OnStart that throws is not tried again. A
        // component that is not running is dropped here and comes back through Enlist.
        if (!component || !component->isRunning_ || std::exchange(component->isStarted_, true)) continue;
        LogFailureOf([component] { component->OnStart(); });
    }
    newcomers_.clear();
}

void World::Call(void (Component::*update)()) {
    StartNewcomers();
    // The count is fixed first, so components enlisted past it wait for the next pass. The list
    // can also shrink on the way, and a newcomer may then take a slot below the count; the
    // isStarted_ test passes over it.
    for (std::size_t i = 0, count = running_.size(); i < std::min(count, running_.size()); ++i) {
        Component* component = running_[i];
        if (component && component->isStarted_) LogFailureOf([&] { (component->*update)(); });
    }
}

void World::CompactRunning() {
    if (std::erase(running_, nullptr) == 0) return;
    // Delist finds a component by its slot, so the slots must be rewritten whenever entries move.
    for (std::size_t slot = 0; Component * component : running_) component->slot_ = slot++;
}

void World::Sweep() {
    // Callbacks may doom more entities, so each round takes the queue whole and leaves an empty
    // one for them.
    while (!doomed_.empty()) {
        const std::vector<Handle<Entity>> entities = std::exchange(doomed_, {});
        Retire(entities);
        for (const Handle<Entity>& entity : entities) {
            if (auto* object = dynamic_cast<SceneObject*>(entity.Get())) {
                Free(*object);
            } else if (entity && !dynamic_cast<Transform*>(entity.Get())) {
                Free(static_cast<Component&>(*entity));
            }
        }
    }
}

void World::Retire(const std::vector<Handle<Entity>>& entities) {
    // The callbacks may move objects out of the doomed trees or add new ones, so look until none is left.
    while (true) {
        std::vector<Component*> retired;
        for (Component* component : ComponentsOf(entities)) {
            const bool isRescued = std::ranges::none_of(entities, [&](const Handle<Entity>& entity) {
                const auto* object = dynamic_cast<SceneObject*>(entity.Get());
                return object ? component->GetTransform().IsChildOf(object->GetTransform())
                              : entity.Get() == component;
            });
            // Setting isDying_ retires a component once, even when it is doomed both by itself and
            // through its object or an ancestor.
            if (isRescued || std::exchange(component->isDying_, true)) continue;
            component->SyncRunning();
            if (component->isCreated_) LogFailureOf([component] { component->OnDestroy(); });
            retired.push_back(component);
        }
        if (retired.empty()) return;
        // Only now, so that a parent still hears what its children say as they go.
        for (Component* component : retired) component->EndLifetime();
        for (Component* component : retired) LogFailureOf([component] { component->OnLateDestroy(); });
    }
}

std::vector<Component*> World::ComponentsOf(const std::vector<Handle<Entity>>& entities) {
    std::vector<Component*> components;
    for (const Handle<Entity>& entity : entities) {
        if (const auto* object = dynamic_cast<SceneObject*>(entity.Get())) {
            std::ranges::copy(object->AllComponents(), std::back_inserter(components));
        } else if (entity && !dynamic_cast<Transform*>(entity.Get())) {
            components.push_back(static_cast<Component*>(entity.Get()));
        }
    }
    return components;
}

void World::Free(Component& component) {
    *component.self_ = nullptr;
    std::erase(std::exchange(component.object_, nullptr)->components_, component.shared_from_this());
}

void World::Free(SceneObject& object) {
    object.EndLifetime();
    Transform& transform = object.GetTransform();
    while (!transform.children_.empty()) Free(transform.children_.back()->Object());
    // Each child erases itself from its parent's list in this way, which is what ends the loop
    // above.
    std::erase(transform.Siblings(), &transform);
    *object.self_ = nullptr;
    for (const auto& component : object.components_) *component->self_ = nullptr;
    object.GetScene().Release(object);
}

void World::Empty(Scene& scene) {
    scene.EndLifetime();
    // The destroy callbacks may put new roots into the scene, so this repeats until none are left.
    while (!scene.Roots().empty()) {
        for (const Transform* root : scene.Roots()) DestroyLater(root->Object());
        Sweep();
    }
}

void World::Unload(Scene& scene) {
    Empty(scene);
    const bool wasActive = active_ == &scene;
    std::erase_if(scenes_, [&](const auto& loaded) { return loaded.get() == &scene; });
    // The newest scene left takes over; once the ordinary ones are gone, that is the lasting one.
    if (wasActive) active_ = scenes_.back().get();
}

void World::UnloadAll() {
    while (scenes_.size() > 1) Unload(*scenes_.back());
}

void World::ShutDown() {
    // The lasting scene is emptied last, so its objects are still there when the others run their
    // destroy callbacks.
    UnloadAll();
    Empty(LastingScene());
}

World& GetWorld() {
    return System<World>();
}

}  // namespace engine
