/*
 * Runs the popup as a loop from settings to buttons: a click flips one setting, and then all three
 * buttons are drawn from the settings again. BindData makes the same drawing when the data is
 * bound.
 */
#include "template/settings/setting_popup.h"

#include "template/settings/setting_data_controller.h"

namespace veyra {

void VeyraSettingPopupPresenter::OnViewReady() {
    // Past the template's base, which is what would report the clicks.
    kivo::ScreenPresenterCore::OnViewReady();

    // One helper serves the three switches, told apart by the member function to call. The handler
    // copies that pointer, since it runs long after this call has returned.
    const auto wire = [this](const VeyraOnOffButton& toggle, void (VeyraSettingDataController::*flip)()) {
        const auto onClick = [this, flip] {
            (settings_.*flip)();
            // Reading the settings back keeps the buttons from drifting away from what is stored.
            ShowSettings();
        };
        toggle.Button().onClick.Add({this, onClick});
    };
    wire(*View().SoundButton, &VeyraSettingDataController::SetSoundOnOff);
    wire(*View().MusicButton, &VeyraSettingDataController::SetMusicOnOff);
    wire(*View().VibrationButton, &VeyraSettingDataController::SetVibrationOnOff);
    View().btnClose->onClick.Add({this, &VeyraSettingPopupPresenter::CloseView});
}

engine::Task<> VeyraSettingPopupPresenter::BindData() {
    ShowSettings();
    return {};
}

void VeyraSettingPopupPresenter::ShowSettings() {
    View().SoundButton->SetOnOff(settings_.IsSoundOn());
    View().MusicButton->SetOnOff(settings_.IsMusicOn());
    View().VibrationButton->SetOnOff(settings_.IsVibrationOn());
}

}  // namespace veyra
