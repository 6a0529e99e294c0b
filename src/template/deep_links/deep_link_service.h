#pragma once

#include <string>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class SignalBus;
}

namespace veyra {

struct OnDeepLinkActiveSignal {
    std::string Url;
};

/// Turns the link that launched the application, and every later one, into a signal.
class DeepLinkService final : public kivo::IInitializable, public engine::Owner {
public:
    explicit DeepLinkService(kivo::SignalBus& signalBus) : signalBus_(signalBus) {}

    void Initialize() override;

private:
    void OnDeepLinkActivated(const std::string& url);

    kivo::SignalBus& signalBus_;

    DESCRIBE(DeepLinkService, (IInitializable))
};

}  // namespace veyra
