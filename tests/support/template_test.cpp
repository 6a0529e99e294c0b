#include "support/template_test.h"

#include "framework/tables/blueprint_reader_manager.h"
#include "sdk/stand_ins.h"
#include "services/analytics/analytics_event_customization_config.h"
#include "services/service_types.h"
#include "support/pictures.h"
#include "template/user_data/user_data_manager.h"
#include "template/veyra_installer.h"

namespace test {

void TemplateTest::InstallTemplate(const Configure& more) {
    // Repeated on each start, because Relaunch makes a new engine and registers just the engine's
    // and the framework's types.
    sdk::InstallStandIns();
    kivo::RegisterServiceTypes(engine::Types());
    veyra::RegisterTemplateTypes(engine::Types());
    StartFramework([&](engine::ContainerBuilder& builder) {
        engine::SceneObject& root = engine::CreateObject("Template");
        // StartFramework ends by loading a scene, which would otherwise take this object away.
        engine::KeepAcrossScenes(root);
        veyra::VeyraInstaller::RegisterVeyra(builder, root.GetTransform(),
                                             engine::Asset<engine::ObjectTemplate>("Toast"));
        // Every game gives the attribution tracker some event tokens; it complains without.
        using Routing = kivo::AnalyticsEventCustomizationConfig;
        builder.RegisterInstance(
            std::make_shared<Routing>(Routing{.CustomEventKeys = {{"LevelStart", "token"}}}));
        if (more) more(builder);
    });
}

void TemplateTest::StartTemplate(const Configure& more) {
    InstallTemplate(more);
    // Services are initialised in this frame, before the loading below makes use of them.
    RunFrames();
    Await(engine::WhenAll(
        {Get<kivo::BlueprintReaderManager>().LoadBlueprint(), Get<veyra::UserDataManager>().LoadUserData()}));
}

void TemplateTest::Restart(const Configure& more) {
    Relaunch();
    StartTemplate(more);
}

std::string TemplateTest::CurrentScreen() const {
    // The value is null while no screen is open.
    const kivo::ScreenPresenterPtr& screen = Get<kivo::IScreenManager>().CurrentActiveScreen().Value();
    return screen ? screen->ClassName() : "";
}

void TemplateTest::Shot() {
    Render();
}

}  // namespace test
