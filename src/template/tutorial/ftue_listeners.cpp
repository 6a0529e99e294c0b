/*
 * Listens for shown screens and fires a trigger signal for each step that is enabled for that
 * screen.
 */
#include "template/tutorial/ftue_listeners.h"

#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"
#include "template/tutorial/ftue_signals.h"
#include "template/tutorial/ftue_steps.h"

namespace veyra {

void FTUEBaseListen::FireFtueTriggerSignal(const std::string& stepId) {
    signalBus_.Fire(FTUETriggerSignal{stepId});
}

void FTUEListenScreenShow::InitInternal() {
    signalBus_.Subscribe<kivo::ScreenShowSignal>({this, &FTUEListenScreenShow::OnScreenShow});
}

void FTUEListenScreenShow::OnScreenShow(const kivo::ScreenShowSignal& signal) {
    if (!signal.ScreenPresenter) return;
    // The run-time class name is compared with the table's text, so renaming a presenter class
    // means updating `ScreenLocation`.
    const std::string screen = signal.ScreenPresenter->ClassName();
    for (const auto& [id, step] : steps_) {
        // Several steps can match one screen, and the loop does not stop at the first.
        if (step.EnableTrigger && step.ScreenLocation == screen) FireFtueTriggerSignal(id);
    }
}

}  // namespace veyra
