#include "services/ads/ad_service_installer.h"

#include "framework/injection/container_extensions.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/consent/app_tracking_services.h"
#include "services/ads/dummy_ad_services.h"
#include "services/remote_config/misc_config.h"

namespace kivo {

void AdServiceInstaller::RegisterAdService(engine::ContainerBuilder& builder) {
    AsInterfacesAndSelf(builder.Register<AdServicesConfig>());
    AsInterfacesAndSelf(builder.Register<MiscConfig>());
    AsInterfacesAndSelf(builder.Register<AppTrackingServices>());
    builder.Register<DummyConsentInformation>().AsImplementedInterfaces();
}

}  // namespace kivo
