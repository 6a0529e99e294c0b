#pragma once

#include "engine/core/describe.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"
#include "services/ads/consent/consent_information.h"

namespace kivo {

/// This platform has no tracking-authorisation prompt, so the question is always settled.
struct AttHelper {
    static bool IsRequestTrackingComplete() { return true; }
};

/// Asks for privacy consent once, shortly after start-up.
class AppTrackingServices final : public IInitializable, public engine::Owner {
public:
    static constexpr int kDelayRequestTrackingMillisecond = 100;

    explicit AppTrackingServices(IConsentInformation& consentInformation)
        : consentInformation_(consentInformation) {}

    void Initialize() override { RequestAfterDelay(); }
    /// Ends when no request is running any more.
    engine::Task<> RequestConsentAndTracking();

    bool IsTrackingComplete() const { return AttHelper::IsRequestTrackingComplete(); }
    static bool IsUmpRejected() { return false; }

private:
    engine::Task<> RequestAfterDelay();

    IConsentInformation& consentInformation_;

    DESCRIBE(AppTrackingServices, (IInitializable))
};

}  // namespace kivo
