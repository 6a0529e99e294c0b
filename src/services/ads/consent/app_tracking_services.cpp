/*
 * Asks for consent after a short delay and polls until the request has ended.
 */
#include "services/ads/consent/app_tracking_services.h"

namespace kivo {

engine::Task<> AppTrackingServices::RequestAfterDelay() {
    // 100 / 1000.0 gives 0.1 seconds; an integer divisor would give 0.
    co_await engine::Delay(kDelayRequestTrackingMillisecond / 1000.0);
    RequestConsentAndTracking();
}

engine::Task<> AppTrackingServices::RequestConsentAndTracking() {
    consentInformation_.RequestConsent();
    co_await engine::WaitUntil([this] { return !consentInformation_.IsRequestingConsent(); });
}

}  // namespace kivo
