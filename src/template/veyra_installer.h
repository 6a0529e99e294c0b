#pragma once

#include "engine/assets/asset.h"
#include "engine/container/container_builder.h"
#include "engine/core/type_registry.h"

// Services are initialised and ticked in the order in which they are registered here. One that is bound only
// to its own class gets no such call.

namespace veyra {

/// Registers the template's discoverable types: tables, records, controllers and components.
void RegisterTemplateTypes(engine::TypeRegistry& types);

struct VeyraInstaller {
    /// Puts the whole template, with the ad, analytics and remote-configuration services, into the project's
    /// scope, after the framework. Its own objects go under `root`.
    static void RegisterVeyra(engine::ContainerBuilder& builder, engine::Transform& root,
                              const engine::Asset<engine::ObjectTemplate>& toast);
};

struct VeyraThirdPartyInstaller {
    static void RegisterVeyraThirdPartyServices(engine::ContainerBuilder& builder, engine::Transform& root);
};

struct VeyraLocalDataInstaller {
    /// Every record and record controller among the registered types, whichever layer it belongs to.
    static void RegisterVeyraLocalData(engine::ContainerBuilder& builder);
};

struct VeyraServicesInstaller {
    static void RegisterVeyraServices(engine::ContainerBuilder& builder, engine::Transform& root,
                                      const engine::Asset<engine::ObjectTemplate>& toast);
};

struct NotificationServiceInstaller {
    static void RegisterNotificationService(engine::ContainerBuilder& builder);
};

struct StoreRatingServiceInstaller {
    static void RegisterStoreRatingService(engine::ContainerBuilder& builder);
};

struct PermissionServiceInstaller {
    static void RegisterPermissionService(engine::ContainerBuilder& builder);
};

struct DeepLinkServiceInstaller {
    static void RegisterDeepLinkService(engine::ContainerBuilder& builder);
};

struct VeyraSignalInstaller {
    static void DeclareVeyraSignals(engine::ContainerBuilder& builder);
};

}  // namespace veyra
