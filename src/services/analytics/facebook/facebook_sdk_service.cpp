/*
 * Activates the app at once when the client is already initialized; otherwise starts the client
 * and leaves activation to the callback, which activates only after a successful start.
 */
#include "services/analytics/facebook/facebook_sdk_service.h"

namespace kivo {

void FacebookSDKService::Initialize() {
    if (client_.IsInitialized()) return client_.ActivateApp();
    client_.Init({this, &FacebookSDKService::InitCallback}, /*onHide=*/nullptr);
}

void FacebookSDKService::InitCallback() {
    if (!client_.IsInitialized()) return logService_.Error("orvlog: Failed to Initialize the Facebook SDK");
    logService_.Log("orvlog: Facebook SDK Initialized Successfully");
    client_.ActivateApp();
}

}  // namespace kivo
