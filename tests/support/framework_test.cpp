/*
 * Builds a project scope from the framework's installer and, below it, a scene scope that is made
 * anew at each scene change. A test's registrations enter through a scope subclass that forwards
 * Configure to a function. PrepareRun has to come before StartFramework in each run, as it opens
 * the data folder and registers the framework's types; the constructor and Relaunch see to that.
 */
#include "support/framework_test.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "framework/fundara_installer.h"
#include "framework/user_data/sound_setting.h"

namespace test {
namespace {

template <class Base>
struct ScriptedScope final : Base {
    void Configure(engine::ContainerBuilder& builder) override {
        if (configure) configure(builder);
    }

    std::function<void(engine::ContainerBuilder&)> configure;
};

template <class Base>
engine::Scope& AddScope(engine::SceneObject& object,
                        std::function<void(engine::ContainerBuilder&)> configure) {
    // Handed over in the initialiser, so that the function is in place before the scope configures
    // itself.
    return object.AddComponent<ScriptedScope<Base>>([&](auto& scope) { scope.configure = configure; });
}

}  // namespace

FrameworkTest::FrameworkTest() {
    PrepareRun();
}

void FrameworkTest::StartFramework(const Configure& more) {
    engine::SceneObject& root = engine::CreateObject("Project");
    project_ = AddScope<engine::ProjectScope>(root, [&](engine::ContainerBuilder& builder) {
        kivo::FundaraInstaller::RegisterFundara(builder, root.GetTransform());
        // Comes before the check below, so that a SoundSetting registered by `more` is not
        // registered twice.
        if (more) more(builder);
        // The audio service needs this record, which in the game the template registers.
        if (!builder.Has<kivo::SoundSetting>()) builder.Register<kivo::SoundSetting>();
    });
    ChangeScene();
}

void FrameworkTest::ChangeScene(const Configure& configure) {
    engine::GetWorld().LoadSceneNow(
        *engine::ObjectTemplate::FromText(R"({"children": [{"include": "UiRootCanvas"}]})", "TestScene"));
    scene_ = AddScope<kivo::SceneScope>(engine::CreateObject("Scope"), configure);
}

void FrameworkTest::Relaunch() {
    // Quitting saves, so it has to happen while the old engine and its records still exist.
    engine::System<engine::Device>().Quit();
    RestartEngine();
    PrepareRun();
}

void FrameworkTest::PrepareRun() {
    engine::System<engine::Device>().OpenDataFolder(dataFolder.Path());
    kivo::RegisterFrameworkTypes(engine::Types());
}

}  // namespace test
