/*
 * Registers the two SDK clients as existing instances, then the two remote config providers. Code
 * that asks for IRemoteConfig gets the Firebase one, and the ByteBrew one is reached through
 * IInGameRemoteConfig.
 */
#include "services/remote_config/remote_config_installer.h"

#include "sdk/clients.h"
#include "services/remote_config/bytebrew/byte_brew_remote_config.h"
#include "services/remote_config/firebase/firebase_remote_config_mobile.h"

namespace kivo {

void RemoteConfigInstaller::RegisterRemoteConfig(engine::ContainerBuilder& builder) {
    const sdk::Clients& clients = sdk::Clients::Installed();
    builder.RegisterInstance(clients.firebaseRemoteConfig);
    builder.RegisterInstance(clients.byteBrew);

    builder.Register<FirebaseRemoteConfigMobile>().AsImplementedInterfaces();
    // Not as IRemoteConfig, which everyone gets from Firebase.
    builder.Register<ByteBrewRemoteConfig>().As<IInitializable>().As<IInGameRemoteConfig>();
}

}  // namespace kivo
