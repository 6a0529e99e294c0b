#pragma once

#include "engine/core/callback.h"

namespace sdk {

class IFacebookClient {
public:
    virtual ~IFacebookClient() = default;

    virtual bool IsInitialized() const = 0;
    /// `onEnded` runs whether or not it worked. `onHide` is told whether the game is still in front.
    virtual void Init(engine::Callback<> onEnded, engine::Callback<bool> onHide) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace sdk
