/*
 * Runs the consent flow as a chain of callbacks, in which a successful update leads on to the
 * form, and a failed update or the end of the form clears isRequesting_.
 */
#include "services/ads/consent/ump_consent_information.h"

namespace kivo {

void UmpConsentInformation::RequestConsent() {
    // Set before the call, because if Update answered before returning, setting it afterwards
    // would leave it true.
    isRequesting_ = true;
    client_.Update(/*tagForUnderAgeOfConsent=*/false, {this, &UmpConsentInformation::OnConsentInfoUpdated});
}

void UmpConsentInformation::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        logService_.Error("orvlog: OnConsentInfoUpdated Error " + *error);
        isRequesting_ = false;
        return;
    }
    logService_.Log("orvlog: LoadAndShowConsentFormIfRequired");
    client_.LoadAndShowConsentFormIfRequired({this, &UmpConsentInformation::OnFormDismissed});
}

void UmpConsentInformation::OnFormDismissed(const std::optional<std::string>& error) {
    // Cleared ahead of the error check so that both outcomes end the wait.
    isRequesting_ = false;
    if (error) return logService_.Error("orvlog: LoadAndShowConsentFormIfRequired Error " + *error);
    logService_.Log("orvlog: LoadAndShowConsentFormIfRequired Success, Status: " +
                    client_.ConsentStatusName());
}

}  // namespace kivo
