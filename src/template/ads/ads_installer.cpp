/*
 * Makes the ad code known to the engine: the popup and frame views go into the type registry, the
 * analytic handler and the ad wrapper into the container.
 */
#include "template/ads/ads_installer.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "framework/injection/container_extensions.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/ads/break_ads_popup.h"
#include "template/ads/collapsible_mrec.h"
#include "template/ads/native_overlay_inter_popup.h"
#include "template/analytics/analytic_handler.h"

namespace veyra {

void RegisterAdTypes(engine::TypeRegistry& types) {
    types.Add<BreakAdsPopupView, CollapsibleMrecView, NativeOverlayInterPopupView>();
}

// Both are registered under the interfaces they implement, so other code asks for those and not
// for the classes.
void VeyraAdsInstaller::RegisterVeyraAdsService(engine::ContainerBuilder& builder) {
    kivo::RegisterFromDerivedType<VeyraAnalyticHandler>(builder).AsImplementedInterfaces();
    kivo::RegisterFromDerivedType<VeyraAdServiceWrapper>(builder).AsImplementedInterfaces();
}

}  // namespace veyra
