/*
 * Runs the cheat panel. OnCreate wires the buttons, builds the detector from the settings and
 * hides the container; from then on Update polls the detector and shows the container when the
 * gesture completes. The buttons pass typed text on to the inventory or the level jump, and the
 * switch turns the screens' canvas on and off.
 */
#include "template/creative/cheat_view.h"

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "template/creative/creative_services.h"
#include "template/creative/select_level_view.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/tables/currency_blueprint.h"

namespace veyra {

void OrvantaCheatView::OnCreate() {
    engine::KeepAcrossScenes(Object());
    onOffUI->SetOnOff(true);
    onOffUI->Button().onClick.Add({this, &OrvantaCheatView::OnOnOffUIClick});
    btnAddCurrency->onClick.Add({this, &OrvantaCheatView::OnAddCurrencyClick});
    btnClose->onClick.Add({this, &OrvantaCheatView::OnCloseView});
    btnChangeLevel->onClick.Add({this, &OrvantaCheatView::OnChangeLevelClick});
    cheatDetector_ = MakeCheatDetector(*gameFeaturesSetting_);
    goContainer->SetActive(false);
}

void OrvantaCheatView::Update() {
    if (!cheatDetector_ || !cheatDetector_->Check()) return;
    goContainer->SetActive(true);
    // The options are rebuilt from the currency table at every completed gesture, even if the
    // panel is already showing.
    SetupDropdown();
}

void OrvantaCheatView::SetupDropdown() {
    std::vector<std::string> ids;
    for (const auto& [id, currency] : *currencyBlueprint_) ids.push_back(id);
    ddCurrency->SetOptions(std::move(ids));
}

void OrvantaCheatView::OnChangeLevelClick() {
    JumpToTypedLevel(inputLevel->text);
}

void OrvantaCheatView::OnAddCurrencyClick() {
    // Text that does not parse as an int is ignored and leaves the balance as it was.
    if (const std::optional<int> amount = engine::ParseNumber<int>(inputCurrencyValue->text)) {
        inventoryDataController_->AddCurrency(*amount, ddCurrency->SelectedText(), "cheat");
    }
}

void OrvantaCheatView::OnOnOffUIClick() {
    // The button holds the state: it is flipped first, and the canvas then follows what it
    // reports.
    onOffUI->SetOnOff(!onOffUI->IsOn());
    SetOnOffUI(onOffUI->IsOn());
}

void OrvantaCheatView::SetOnOffUI(bool isOn) {
    // Without a screens canvas the press changes the button alone.
    if (engine::Canvas* canvas = FindScreensCanvas()) canvas->SetEnabled(isOn);
}

}  // namespace veyra
