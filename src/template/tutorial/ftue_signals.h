#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace veyra {

/// Asks the tutorial to start a step. It is dropped while another is active.
struct FTUETriggerSignal {
    std::string StepId;
};

struct IHaveStepId {
    std::string StepId;
};

/// The step's highlighted button was pressed, which finishes it.
struct FTUEButtonClickSignal : IHaveStepId {};

/// The step's time ran out, which finishes it.
struct FTUEDoActionSignal : IHaveStepId {};

/// The step's highlight is in place.
struct FTUEShowTooltipSignal {
    std::string TooltipText;
    engine::Handle<engine::SceneObject> HighlightObject;
    float Duration = 0;
};

/// The step wants an unlock popup first, and starts when that calls `OnClose`.
struct FTUEShowUnlockPopupSignal {
    engine::Callback<> OnClose;
    std::string ItemId;
    std::string ItemName;
    std::string NextScreenName;
    std::string DestinationName;
};

}  // namespace veyra
