/*
 * Declares a consent source that passes the question about ads on to the client and keeps a flag
 * for callers that poll for the end of a request.
 */
#pragma once

#include "framework/logging/log_service.h"
#include "sdk/clients/consent_client.h"
#include "services/ads/consent/consent_information.h"

namespace kivo {

/// Consent through Google's User Messaging Platform. A request has no time-out and is not retried.
class UmpConsentInformation final : public IConsentInformation, public engine::Owner {
public:
    UmpConsentInformation(sdk::IConsentClient& client, ILogService& logService)
        : client_(client), logService_(logService) {}

    bool CanRequestAds() const override { return client_.CanRequestAds(); }
    void RequestConsent() override;
    bool IsRequestingConsent() const override { return isRequesting_; }

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);

    sdk::IConsentClient& client_;
    ILogService& logService_;
    // A flag and not a count: if two requests overlap, the first one to end clears it for both.
    bool isRequesting_ = false;

    DESCRIBE(UmpConsentInformation, (IConsentInformation))
};

}  // namespace kivo
