/*
 * Declares the cheat panel component, which joins a gesture detector to a small form for currency,
 * level and screen visibility. Its widgets are handles, its services are injected, and the
 * detector is the one part it owns outright. Showing and hiding act on goContainer, not on the
 * component itself.
 */
#pragma once

#include "engine/container/inject.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "template/creative/cheat_detectors.h"
#include "template/widgets/on_off_button.h"

namespace veyra {

struct VeyraCurrencyBlueprint;
class VeyraInventoryDataController;

/// The operator's panel for capturing footage. It lasts for the run, hidden until the gesture is made.
class OrvantaCheatView : public engine::Component {
public:
    engine::Handle<engine::SceneObject> goContainer;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<VeyraOnOffButton> onOffUI;
    engine::Handle<engine::Dropdown> ddCurrency;
    engine::Handle<engine::InputField> inputCurrencyValue;
    engine::Handle<engine::Button> btnAddCurrency;
    engine::Handle<engine::InputField> inputLevel;
    engine::Handle<engine::Button> btnChangeLevel;

    void SetupDropdown();
    void OnChangeLevelClick();
    void OnAddCurrencyClick();
    void OnOnOffUIClick();
    // The detector is kept, so the same gesture can bring the panel back.
    void OnCloseView() { goContainer->SetActive(false); }

protected:
    // Virtual so that a derived panel can choose what the switch shows and hides; OnOnOffUIClick
    // passes it the new state.
    virtual void SetOnOffUI(bool isOn);

private:
    void OnCreate() override;
    void Update() override;

    engine::Inject<VeyraInventoryDataController> inventoryDataController_;
    engine::Inject<GameFeaturesSetting> gameFeaturesSetting_;
    engine::Inject<VeyraCurrencyBlueprint> currencyBlueprint_;
    // Null until OnCreate has read the settings, which is why Update tests it before use.
    std::unique_ptr<ICheatDetector> cheatDetector_;

    DESCRIBE(OrvantaCheatView, (Component), goContainer, btnClose, onOffUI, ddCurrency, inputCurrencyValue,
             btnAddCurrency, inputLevel, btnChangeLevel, inventoryDataController_, gameFeaturesSetting_,
             currencyBlueprint_)
};

}  // namespace veyra
