#pragma once

#include "engine/container/container_builder.h"

namespace kivo {

struct RemoteConfigInstaller {
    /// Both providers. They need RemoteConfigSetting in the same scope.
    static void RegisterRemoteConfig(engine::ContainerBuilder& builder);
};

}  // namespace kivo
