#pragma once

#include <memory>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/scene/handle.h"

namespace engine {

class SceneObject;
class Transform;

/// One aspect of a scene object. Described members are what a template sets and a clone copies. Include
/// scene_object.h, which brings this header and transform.h with it.
class Component : public Entity, public std::enable_shared_from_this<Component> {
public:
    /// Both throw once the component is destroyed.
    SceneObject& Object() const;
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an active object in a loaded scene.
    bool IsRunning() const { return isRunning_; }

    // The searches of SceneObject, from this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    // An exception from any of these is logged and stops nothing else.

    /// The described members of the whole tree have just been read or cloned, parents first. Templates and
    /// inactive objects get this too, so it only brings derived state into line.
    virtual void OnLoaded() {}
    /// Once, when the object is first active, enabled or not: parents first, and before any OnEnable of the
    /// objects that became active with it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// If OnCreate ran. Everything that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    /// After every OnDestroy of the same sweep, for what those may rely on: a scene's services.
    virtual void OnLateDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    void Create();
    void SyncRunning();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool isCreated_ = false;
    bool isRunning_ = false;
    bool isStarted_ = false;
    bool isDying_ = false;
    /// Its place in the world's list while it runs.
    std::size_t slot_ = 0;

    DESCRIBE(Component, (Entity), enabled_)
};

}  // namespace engine
