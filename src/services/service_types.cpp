/*
 * Adds the native and immersive ads views and the AppLovin revenue tracker to the type registry.
 */
#include "services/service_types.h"

#include "engine/core/type_of.h"
#include "services/ads/applovin/applovin_ad_revenue_tracker.h"
#include "services/ads/native_ads_view.h"

namespace kivo {

void RegisterServiceTypes(engine::TypeRegistry& types) {
    types.Add<NativeAdsView, ImmersiveAdsView, ApplovinAdRevenueTracker>();
}

}  // namespace kivo
