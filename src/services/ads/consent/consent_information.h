#pragma once

namespace kivo {

/// The privacy consent form.
class IConsentInformation {
public:
    virtual ~IConsentInformation() = default;

    virtual bool CanRequestAds() const = 0;
    /// Returns at once; the form is shown only where it is required.
    virtual void RequestConsent() = 0;
    /// From RequestConsent until the flow has ended, however it ends.
    virtual bool IsRequestingConsent() const = 0;
};

}  // namespace kivo
