/*
 * Connects the capture tools to the dependency container. Registering the panel adds an
 * initializer that loads its template and instantiates it through the container. Registering the
 * tap service also switches off the older one, if there is one, once the container is built.
 */
#include "template/creative/creative_installer.h"

#include "engine/core/type_registry.h"
#include "framework/assets/game_assets.h"
#include "framework/injection/container_extensions.h"
#include "framework/injection/dependency_container.h"
#include "template/creative/cheat_view.h"
#include "template/creative/creative_services.h"
#include "template/creative/select_level_view.h"

namespace veyra {
namespace {

class OrvantaCheatGenerate final : public kivo::IInitializable, public engine::Owner {
public:
    OrvantaCheatGenerate(kivo::IGameAssets& gameAssets, kivo::IDependencyContainer& container)
        : gameAssets_(gameAssets), container_(container) {}

    // The task is not awaited, so Initialize returns without waiting for the panel to exist.
    void Initialize() override { CreatePanel(); }

private:
    engine::Task<> CreatePanel() {
        const auto panel = co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>("OrvantaCheatView");
        container_.InstantiateTemplate(panel->Root());
    }

    // Both are used after the load has been awaited too, so they must stay alive until the panel
    // has been created.
    kivo::IGameAssets& gameAssets_;
    kivo::IDependencyContainer& container_;

    DESCRIBE(OrvantaCheatGenerate, (kivo::IInitializable))
};

}  // namespace

void RegisterCreativeTypes(engine::TypeRegistry& types) {
    types.Add<OrvantaCheatView, CreativeSelectLevelView>();
}

void OrvantaCheatInstaller::RegisterCapturePanel(engine::ContainerBuilder& builder) {
    builder.Register<OrvantaCheatGenerate>().AsImplementedInterfaces();
}

void NewCreativeServiceInstaller::RegisterNewCreativeService(engine::ContainerBuilder& builder) {
    kivo::AsInterfacesAndSelf(builder.Register<NewCreativeService>());
    // Or both would answer the same taps.
    builder.RegisterBuildCallback([](engine::Container& container) {
        // TryResolve is used because a project may not register the older service. Doing this in
        // the build callback makes the order of the two registrations irrelevant.
        if (auto* older = container.TryResolve<CreativeService>()) older->DisableTripleTap();
    });
}

}  // namespace veyra
