/*
 * Merges the table's tutorial steps with those of a remote value, each held by id. Initialize only
 * subscribes; the two signals then fill the map in either order, and the tutorial system reads,
 * completes and rewards steps through it.
 */
#include "template/tutorial/ftue_steps.h"

#include "engine/core/console.h"
#include "engine/core/json.h"
#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_signals.h"
#include "services/remote_config/remote_config.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/ftue_data_controller.h"

namespace veyra {

using Steps = VeyraFTUEBlueprintDataHandler;

void VeyraFTUERemoteConfig::LoadData(const kivo::RemoteConfigFetchedSucceededSignal& signal) {
    const std::string text = signal.RemoteConfig->GetRemoteConfigStringValue("VeyraFTUE");
    if (text.empty()) return;
    // Read into a local map first, so a value that throws half-way leaves the earlier steps as
    // they were.
    FTUEConfig fetched;
    engine::ReadJsonText(engine::RefTo(fetched), text, {.path = "VeyraFTUE"});
    for (const auto& [id, step] : fetched) insert_or_assign(id, step);
}

void Steps::Initialize() {
    signalBus_.Subscribe<kivo::LoadBlueprintDataSucceedSignal>({this, &Steps::LoadBlueprintData});
    signalBus_.Subscribe<kivo::RemoteConfigFetchedSucceededSignal>({this, &Steps::LoadRemoteData});
}

const VeyraFTUERecord* Steps::GetDataById(const std::string& id) const {
    return contains(id) ? &at(id) : nullptr;
}

void Steps::CompleteStep(const std::string& id) {
    // A step already finished ends the walk, so steps that name each other cannot recurse for
    // ever. Finishing C, which follows B, which follows A, records all three; with B already
    // finished, A is not visited.
    if (!data_.TryCompleteStep(id) || !contains(id)) return;
    for (const std::string& previous : at(id).PreviousSteps) CompleteStep(previous);
}

void Steps::GiveReward(const std::string& id) {
    if (!data_.TryGiveReward(id)) return;
    for (const auto& [currency, amount] : at(id).BonusOnStart)
        inventory_.AddCurrency(amount, currency, "ftue");
}

void Steps::LoadBlueprintData() {
    // An entry that is there already stays, so the table cannot undo a remote step that came
    // first.
    for (const auto& [id, step] : blueprint_) try_emplace(id, step);
}

void Steps::LoadRemoteData(const kivo::RemoteConfigFetchedSucceededSignal& signal) {
    // A bad value must not keep the signal from those who subscribed after us.
    engine::LogFailureOf([&] { remoteConfig_.LoadData(signal); });
    for (const auto& [id, step] : remoteConfig_) insert_or_assign(id, step);
}

}  // namespace veyra
