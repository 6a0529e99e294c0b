#pragma once

#include "engine/container/container_builder.h"

namespace kivo {

struct AdServiceInstaller {
    /// Every ad network, the preloader, consent and the pacing values. They need the analytics hub, the
    /// remote configuration, ThirdPartiesConfig and RemoteConfigSetting in the same scope.
    static void RegisterAdService(engine::ContainerBuilder& builder);
};

}  // namespace kivo
