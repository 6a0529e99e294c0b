#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace sdk {

/// Google's User Messaging Platform.
class IConsentClient {
public:
    /// Is given the error's message, if there was one.
    using Completion = engine::Callback<const std::optional<std::string>&>;

    virtual ~IConsentClient() = default;

    virtual void Update(bool tagForUnderAgeOfConsent, Completion onUpdated) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual std::string ConsentStatusName() const = 0;
};

}  // namespace sdk
