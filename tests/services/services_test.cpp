#include "services/services_test.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "framework/injection/container_extensions.h"
#include "sdk/stand_ins.h"
#include "services/ads/ad_service_installer.h"
#include "services/analytics/analytic_service_installer.h"
#include "services/remote_config/remote_config_installer.h"
#include "services/remote_config/remote_config_setting.h"
#include "services/service_types.h"

namespace test {

ServicesTest::ServicesTest() {
    sdk::InstallStandIns();
    kivo::RegisterServiceTypes(engine::Types());
    config = kivo::RequireResource<kivo::ThirdPartiesConfig>(kivo::ThirdPartiesConfig::kResourcePath);
    // Listening from the constructor on means that calls made while the scopes are being built are
    // counted too.
    Script().called.Add({this, [this](const std::string& call) { calls_.push_back(call); }});
}

void ServicesTest::StartServices(const Configure& more) {
    StartFramework([&](engine::ContainerBuilder& builder) {
        engine::SceneObject& root = engine::CreateObject("Services");
        KeepAcrossScenes(root);
        kivo::AdServiceInstaller::RegisterAdService(builder);
        kivo::AnalyticServiceInstaller::RegisterAnalyticService(builder, root.GetTransform());
        kivo::RemoteConfigInstaller::RegisterRemoteConfig(builder);
        // Registers the record the fixture already holds, rather than loading a second one.
        builder.RegisterInstance(config);
        kivo::RegisterResource<kivo::RemoteConfigSetting>(builder, kivo::RemoteConfigSetting::kResourcePath);
        if (more) more(builder);
    });
    // The first frame initialises the services; the others give the ads time to load.
    RunFrames(15);
}

int ServicesTest::Calls(std::string_view start) const {
    return static_cast<int>(
        std::ranges::count_if(calls_, [&](const auto& call) { return call.starts_with(start); }));
}

std::vector<std::string> ServicesTest::Journal(std::string_view service, std::string_view name) const {
    std::vector<std::string> found;
    // If no journal has been written, the first read fails and the result is empty.
    std::ifstream file(dataFolder.Path() / "analytics.jsonl");
    for (std::string text; std::getline(file, text);) {
        const engine::Json line = engine::ParseJson(text);
        if (line["service"] == std::string(service) && line["name"] == std::string(name))
            found.push_back(line["parameters"].dump());
    }
    return found;
}

}  // namespace test
