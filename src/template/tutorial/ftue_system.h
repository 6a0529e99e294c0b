#pragma once

#include <map>
#include <unordered_set>

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"
#include "template/tutorial/ftue_signals.h"

namespace kivo {
class SignalBus;
}

namespace veyra {

class IFtueCondition;
class VeyraFTUEBlueprintDataHandler;
class VeyraFTUEController;
class VeyraFTUEDataController;

/// Starts and finishes the tutorial's steps, one at a time. A step that is at fault is logged and left out.
class VeyraFTUESystem final : public kivo::IInitializable, public engine::Owner {
public:
    using ObjectsByStep = std::map<std::string, std::unordered_set<engine::Handle<engine::SceneObject>>>;

    /// Scene code enters objects here, to have them shown or hidden whenever the step is triggered.
    ObjectsByStep StepIdToEnableOnAndAfterFTUESceneObjects;
    ObjectsByStep StepIdToShowBeforeFTUESceneObjects;
    ObjectsByStep StepIdToShowOnFTUESceneObjects;

    /// Throws for two conditions with one id.
    VeyraFTUESystem(kivo::SignalBus& signalBus, VeyraFTUEDataController& data,
                    VeyraFTUEBlueprintDataHandler& steps, VeyraFTUEController& controller,
                    std::vector<std::shared_ptr<IFtueCondition>> conditions);

    void Initialize() override;

    bool IsFTUECompleted(const std::string& stepId) const;
    /// These two ask only the step's conditions.
    bool IsFTUEPassed(const std::string& stepId) const;
    bool CanTrigger(const std::string& stepId) const;
    /// It is not finished, its conditions allow it, and the steps that it requires are finished.
    bool CanTriggerFTUE(const std::string& stepId) const;
    bool IsOnFTUE(const std::string& stepId) const { return CanTriggerFTUE(stepId); }
    bool IsAfterFTUE(const std::string& stepId) const {
        return IsFTUECompleted(stepId) || IsFTUEPassed(stepId);
    }
    bool IsBeforeFTUE(const std::string& stepId) const { return !IsAfterFTUE(stepId); }

private:
    void OnTrigger(const FTUETriggerSignal& signal);
    void OnFTUEStepFinishedHandler(const IHaveStepId& signal);
    void Trigger(const std::string& stepId);
    void StartStep(const std::string& stepId);
    void FinishStep(const std::string& stepId);
    engine::Task<> FinishAfter(engine::Lifetime timer, std::string stepId, float seconds);
    bool AllConditions(const std::string& stepId, bool (IFtueCondition::*test)(const std::string&)) const;

    kivo::SignalBus& signalBus_;
    VeyraFTUEDataController& data_;
    VeyraFTUEBlueprintDataHandler& steps_;
    VeyraFTUEController& controller_;
    engine::OrderedMap<std::string, std::shared_ptr<IFtueCondition>> IDToFtueConditions_;
    std::map<std::string, engine::LifetimeSource> timerByStep_;

    DESCRIBE(VeyraFTUESystem, (kivo::IInitializable))
};

}  // namespace veyra
