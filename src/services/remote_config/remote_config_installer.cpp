#include "services/remote_config/remote_config_installer.h"

#include "services/remote_config/remote_config.h"

namespace kivo {

void RemoteConfigInstaller::RegisterRemoteConfig(engine::ContainerBuilder& builder) {
    builder.Register<DummyRemoteConfig>().AsImplementedInterfaces();
}

}  // namespace kivo
