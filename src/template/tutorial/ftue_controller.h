/*
 * Declares the holder of the active tutorial step, which puts up the step's highlight and reports
 * presses and tooltips as signals.
 */
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace kivo {
class SignalBus;
}

namespace veyra {

class HighlightController;
class VeyraFTUEBlueprintDataHandler;

/// The active step and its highlight.
class VeyraFTUEController final : public engine::Owner {
public:
    VeyraFTUEController(engine::Handle<HighlightController> highlight, VeyraFTUEBlueprintDataHandler& steps,
                        kivo::SignalBus& signalBus)
        : highlight_(std::move(highlight)), steps_(steps), signalBus_(signalBus) {}

    bool ThereIsFTUEActive() const { return !currentActiveStepId_.empty(); }
    void DoActiveFTUE(const std::string& stepId);
    /// Does nothing for a step that is not the active one.
    void DoDeactiveFTUE(const std::string& stepId);
    // Takes the id by value because the coroutine may still need it after the caller's string is
    // gone.
    engine::Task<> SetHighlight(std::string stepId);

private:
    engine::Handle<HighlightController> highlight_;
    VeyraFTUEBlueprintDataHandler& steps_;
    kivo::SignalBus& signalBus_;
    // Empty while no step is active, which is what `ThereIsFTUEActive` tests.
    std::string currentActiveStepId_;
    // Null until the highlight is in place, and also when it found no object.
    engine::Handle<engine::SceneObject> highlightedObject_;

    DESCRIBE(VeyraFTUEController, ())
};

}  // namespace veyra
