#pragma once

#include <utility>

#include "engine/core/callback.h"

namespace kivo {

/// The two endings of one rewarded ad, of which only one runs, once.
struct RewardCallbacks {
    /// Both are dropped before the call, which may well show the next ad.
    void Settle(bool isEarned) {
        const RewardCallbacks taken = std::exchange(*this, {});
        (isEarned ? taken.onCompleted : taken.onFailed)();
    }

    engine::Callback<> onCompleted;
    engine::Callback<> onFailed;
};

}  // namespace kivo
