/*
 * Creates, copies, switches and destroys objects, and works out which are active in the hierarchy.
 * A switch goes through MarkActivity, which updates the flags down the tree and gathers the
 * affected components, and then through Awaken, which brings those components into line.
 * CreateObject and Instantiate finish an object before they activate it.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/errors.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const Transform* child : object.GetTransform().Children()) CollectComponents(child->Object(), found);
}

Task<> DestroyAfter([[maybe_unused]] Lifetime owner, Handle<Entity> entity, double seconds) {
    co_await Delay(seconds);
    // The handle is weak, so if the entity went during the delay, this does nothing.
    Destroy(entity);
}

}  // namespace

SceneObject::~SceneObject() {
    // A scope may keep a component's memory for a little longer.
    for (const auto& component : components_) component->object_ = nullptr;
}

void SceneObject::SetActive(bool isActive) {
    isActive_ = isActive;
    RefreshActivity();
}

std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> found;
    CollectComponents(*this, found);
    return found;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    component.Create();
    component.SyncRunning();
}

void SceneObject::Awaken(const std::vector<Component*>& components) {
    // Two passes, so that each OnCreate due in the group runs before the first OnEnable.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->SyncRunning();
}

void SceneObject::RefreshActivity() {
    // Pools switch objects on and off all the time, so the list's memory is borrowed rather than allocated.
    std::vector<Component*>& spare = GetWorld().spareList_;
    // Moved out, so that a hook that switches another object finds spareList_ empty instead of the
    // list being walked.
    std::vector<Component*> affected = std::move(spare);
    // Flags first, hooks after: the first hook already sees the new activity of the whole tree.
    MarkActivity(affected);
    Awaken(affected);
    affected.clear();
    spare = std::move(affected);
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform_->Parent();
    // A root depends on its scene instead, so objects in a scene that is not live stay inactive
    // whatever isActive_ says.
    const bool isActive = isActive_ && (parent ? parent->Object().isActiveInHierarchy_ : scene_->IsLive());
    // An unchanged object ends the descent, since the activity of its children rests only on its
    // own and their flags.
    if (isActive == std::exchange(isActiveInHierarchy_, isActive)) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const Transform* child : transform_->Children()) child->Object().MarkActivity(affected);
}

void SceneObject::ThrowMissing(TypeId component) const {
    throw NotFoundError("{} has no {}", name, component.Name());
}

SceneObject& CreateObject(std::string name, Transform* parent, std::shared_ptr<Transform> transform) {
    Scene& scene = parent ? parent->Object().GetScene() : GetWorld().ActiveScene();
    SceneObject& object = TreeBuilder::AddObject(scene, parent, std::move(transform));
    object.name = std::move(name);
    if (parent) object.layer = parent->Object().layer;
    TreeBuilder::NotifyLoaded(object);
    TreeBuilder::Activate({&object});
    return object;
}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    Scene& scene = placement.parent ? placement.parent->Object().GetScene() : GetWorld().ActiveScene();
    SceneObject& copy = *TreeBuilder::Clone({&original.GetTransform()}, scene, placement.parent).front();
    if (placement.position) copy.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) copy.GetTransform().SetRotation(*placement.rotation);
    // The copy is not activated yet, so what `prepare` changes is in place before OnCreate. If it
    // throws, the copy is destroyed and the exception passes on.
    try {
        if (placement.prepare) placement.prepare(copy);
    } catch (...) {
        Destroy(copy);
        throw;
    }
    TreeBuilder::Activate({&copy});
    return copy;
}

void Destroy(const Handle<Entity>& entity) {
    if (entity) GetWorld().DestroyLater(*entity);
}

void Destroy(const Handle<Entity>& entity, double afterSeconds) {
    DestroyAfter(entity.GetLifetime(), entity, afterSeconds);
}

void KeepAcrossScenes(SceneObject& object) {
    // The object becomes a root there, so it leaves its parent but takes its children along.
    GetWorld().LastingScene().MakeRoot(object);
}

}  // namespace engine
