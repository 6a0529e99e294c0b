#pragma once

#include "framework/injection/lifecycle.h"
#include "framework/logging/log_service.h"
#include "sdk/clients/facebook_client.h"

namespace kivo {

/// Starts the Facebook client and tells it that the game was opened. It sends no events.
class FacebookSDKService final : public IInitializable, public engine::Owner {
public:
    FacebookSDKService(sdk::IFacebookClient& client, ILogService& logService)
        : client_(client), logService_(logService) {}

    void Initialize() override;

private:
    void InitCallback();

    sdk::IFacebookClient& client_;
    ILogService& logService_;

    DESCRIBE(FacebookSDKService, (IInitializable))
};

}  // namespace kivo
