#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Container;
class ContainerBuilder;

/// A container that lives as long as its scene object, below the project's. Make it a scene's first root,
/// so that it is built before the others wake.
class Scope : public Component {
public:
    /// Trees of the scene whose components are injected when the scope is built.
    std::vector<Handle<SceneObject>> autoInject;

    /// Builds the container if that has not happened yet.
    Container& GetContainer();

protected:
    virtual void Configure(ContainerBuilder&) {}

    void OnCreate() override { GetContainer(); }
    void OnLateDestroy() override;

private:
    std::shared_ptr<Container> container_;

    DESCRIBE(Scope, (Component), autoInject)
};

/// The root scope. It survives scene changes.
class ProjectScope : public Scope {
protected:
    void OnCreate() override;

    DESCRIBE(ProjectScope, (Scope))
};

}  // namespace engine
