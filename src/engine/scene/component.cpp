/*
 * Keeps a component's running state in step with its enabled flag, its creation, its dying and its
 * object's activity. Create must have run before SyncRunning can start anything, and the world's
 * list is changed before the hook is called.
 */
#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject& Component::Object() const {
    if (!object_) throw InvalidOperationError("The {} is not on a scene object", ShortName(typeid(*this)));
    return *object_;
}

Transform& Component::GetTransform() const {
    return Object().GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    enabled_ = isEnabled;
    SyncRunning();
}

void Component::Create() {
    if (isCreated_ || isDying_ || !object_->IsActiveInHierarchy()) return;
    isCreated_ = true;
    LogFailureOf([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = enabled_ && isCreated_ && !isDying_ && object_->IsActiveInHierarchy();
    if (shouldRun == isRunning_) return;
    // Set before the hook, so that a SetEnabled from within OnEnable or OnDisable compares with
    // the new state.
    isRunning_ = shouldRun;
    if (shouldRun) {
        GetWorld().Enlist(*this);
        LogFailureOf([this] { OnEnable(); });
    } else {
        GetWorld().Delist(*this);
        LogFailureOf([this] { OnDisable(); });
    }
}

}  // namespace engine
