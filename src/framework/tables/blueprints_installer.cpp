/*
 * Registers what loading the tables needs: the loader classes, the configuration, the tables
 * themselves and the signals that report progress. Tables are found by their common base class, so
 * adding one takes no new line here.
 */
#include "framework/tables/blueprints_installer.h"

#include "engine/device/device.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus_installer.h"
#include "framework/tables/blueprint_config.h"
#include "framework/tables/blueprint_reader.h"
#include "framework/tables/blueprint_reader_manager.h"
#include "framework/tables/blueprint_signals.h"
#include "framework/tables/remote/blueprint_downloader.h"
#include "framework/tables/remote/fetch_blueprint_info.h"
#include "framework/tables/remote/pre_process_blueprint_mobile.h"

namespace kivo {

void BlueprintsInstaller::RegisterBlueprints(engine::ContainerBuilder& builder) {
    builder.Register<PreProcessBlueprintMobile>();
    builder.Register<FetchBlueprintInfo>();
    builder.Register<BlueprintDownloader>();
    builder.Register<BlueprintReaderManager>();
    // The lambda runs when the configuration is resolved, not while registering, so KivoConfig and
    // the device are needed only then.
    builder.RegisterFactory<BlueprintConfig>([](engine::Container& container) {
        const auto config = container.Resolve<KivoConfig>().GetGameConfig<BlueprintConfig>();
        // The game may have no such configuration. The null is then handed on, so whoever resolves
        // it must expect that.
        if (config) config->persistentDataPath = engine::System<engine::Device>().DataPath();
        return config;
    });
    for (const engine::Type* table : GetAllDerivedTypes<IGenericBlueprintReader>())
        AsInterfacesAndSelf(builder.Register(*table));
    SignalBusInstaller::DeclareSignal<ReadBlueprintProgressSignal, LoadBlueprintDataProgressSignal,
                                      LoadBlueprintDataSucceedSignal>(builder);
}

void RegisterBlueprintTypes(engine::TypeRegistry& types) {
    types.Add<BlueprintConfig, BlueprintInfoData>();
}

}  // namespace kivo
