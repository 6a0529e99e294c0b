/*
 * Passes the device's deep links on to the signal bus; the handler is subscribed before the launch
 * link is read, and both kinds take the same path.
 */
#include "template/deep_links/deep_link_service.h"

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "framework/signals/signal_bus.h"

namespace veyra {

void DeepLinkService::Initialize() {
    auto& device = engine::System<engine::Device>();
    device.deepLinkActivated.Add({this, &DeepLinkService::OnDeepLinkActivated});
    // With no link at start-up, nothing is fired.
    if (!device.DeepLink().empty()) OnDeepLinkActivated(device.DeepLink());
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
    signalBus_.Fire(OnDeepLinkActiveSignal{url});
    engine::LogInfo("orvlog OnDeepLinkActivated: " + url);
}

}  // namespace veyra
