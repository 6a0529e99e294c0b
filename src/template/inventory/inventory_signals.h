#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/rect_transform.h"
#include "framework/collections/text_form.h"
#include "template/tables/unlock_type.h"

namespace veyra {

using CurrencyMetadata = engine::OrderedMap<std::string, kivo::Untyped>;

/// How gained currency flies to its counter. Without a start rectangle nothing flies.
struct CurrencyAnimation {
    engine::Handle<engine::RectTransform> startAnimationRect;
    /// Played once at the start, and for each icon that arrives; empty for silence.
    std::string claimSoundKey;
    std::string flyCompleteSoundKey;
    /// The number of icons, the upper bound excluded.
    int minAnimAmount = 6;
    int maxAnimAmount = 10;
    /// Seconds of one icon's flight.
    float timeAnimAnim = 1;
    float flyPunchPositionAnimFactor = 0.3f;
    engine::Callback<> onCompleteEachItem;
};

struct OnUpdateCurrencySignal {
    std::string Id;
    /// The change after the cap; it may be zero or negative.
    int Amount = 0;
    int FinalValue = 0;
    /// The placement.
    std::optional<std::string> Source;
    std::optional<CurrencyMetadata> Metadata;
};

struct PlayCurrencyAnimationSignal : CurrencyAnimation {
    std::string currecyId;
    int amount = 0;
    /// The balance after the change.
    int currencyWithCap = 0;
};

/// The counters may now show the change.
struct OnFinishCurrencyAnimationSignal {
    std::string Id;
    int Amount = 0;
    int FinalValue = 0;
};

struct OnNotEnoughCurrencySignal {
    std::string Id;
};

/// An item was handed out as a reward.
struct OnUpdateItemDataSignal {
    std::string RewardKey;
    Status NewStatus = Status::Owned;
};

}  // namespace veyra
