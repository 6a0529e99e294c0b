#pragma once

#include <functional>

#include "engine/container/container_builder.h"
#include "framework/injection/scene_scope.h"
#include "support/ui_test.h"

namespace test {

/// The framework in a project scope, with a scene scope below it and a data folder that survives restarts.
class FrameworkTest : public UiTest {
protected:
    using Configure = std::function<void(engine::ContainerBuilder&)>;

    FrameworkTest();
    ~FrameworkTest() override { StopEngine(); }

    /// Builds the project scope, with `more` after the framework's registrations, and an empty scene scope.
    /// Services are initialised in the next frame.
    void StartFramework(const Configure& more = {});
    /// Replaces the scene with one that holds only a scope and an empty root canvas.
    void ChangeScene(const Configure& configure = {});
    /// Quits, saving, and begins a new run on the same data. Register test types, then StartFramework.
    void Relaunch();

    engine::Container& Project() const { return project_->GetContainer(); }
    /// Resolves in the scene's scope.
    template <class T>
    T& Get() const {
        return scene_->GetContainer().Resolve<T>();
    }

    TempDir dataFolder;

private:
    void PrepareRun();

    engine::Handle<engine::Scope> project_;
    engine::Handle<engine::Scope> scene_;
};

}  // namespace test
