/*
 * Connects the sliding switches to the settings. OnViewReady wires the clicks, and BindData gives
 * each switch its stored state. A click changes only the setting here; nothing in this presenter
 * sets the switch's look again afterwards.
 */
#include "template/settings/blend_button_setting_popup.h"

#include "engine/ui/button.h"
#include "template/settings/setting_data_controller.h"

namespace veyra {

void VeyraBlendButtonSettingPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    View().BtnMusic->button->onClick.Add({this, [this] { settings_.SetMusicOnOff(); }});
    View().BtnSound->button->onClick.Add({this, [this] { settings_.SetSoundOnOff(); }});
    View().BtnVibration->button->onClick.Add({this, [this] { settings_.SetVibrationOnOff(); }});
    View().BtnClose->onClick.Add({this, &VeyraBlendButtonSettingPopupPresenter::CloseView});
}

engine::Task<> VeyraBlendButtonSettingPopupPresenter::BindData() {
    View().BtnMusic->Init(settings_.IsMusicOn());
    View().BtnSound->Init(settings_.IsSoundOn());
    View().BtnVibration->Init(settings_.IsVibrationOn());
    // There is nothing to wait for, so a plain task is returned and no coroutine is needed.
    return {};
}

}  // namespace veyra
