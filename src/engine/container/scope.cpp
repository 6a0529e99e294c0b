/*
 * Builds a scope's container the first time it is asked for, with the project scope's container as
 * its parent, and disposes of it in OnLateDestroy.
 */
#include "engine/container/scope.h"

#include "engine/container/container_builder.h"
#include "engine/scene/world.h"

namespace engine {

Container& Scope::GetContainer() {
    if (container_) return *container_;
    Scope* project = GetWorld().FindComponent<ProjectScope>();
    // The project scope must not become its own parent, so it gets null, as does a scope in a
    // world that has none.
    const auto parent = project && project != this ? project->GetContainer().shared_from_this() : nullptr;

    ContainerBuilder builder;
    builder.RegisterBuildCallback([this](Container& container) {
        for (const Handle<SceneObject>& root : autoInject) container.InjectTree(*root);
    });
    Configure(builder);
    container_ = std::make_shared<Container>(std::move(builder), parent);
    container_->Build();
    return *container_;
}

void Scope::OnLateDestroy() {
    if (container_) container_->Dispose();
}

void ProjectScope::OnCreate() {
    KeepAcrossScenes(Object());
    Scope::OnCreate();
}

}  // namespace engine
