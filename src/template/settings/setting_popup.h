/*
 * Declares the settings popup with on/off buttons, made to be extended: neither class is final,
 * and the view has handles that this presenter leaves alone. The settings stay private to the
 * presenter, so a subclass that needs them must keep its own reference.
 */
#pragma once

#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/on_off_button.h"

namespace veyra {

class VeyraSettingDataController;

class VeyraSettingPopupView : public kivo::BaseView {
public:
    engine::Handle<VeyraOnOffButton> SoundButton;
    engine::Handle<VeyraOnOffButton> MusicButton;
    engine::Handle<VeyraOnOffButton> VibrationButton;
    engine::Handle<engine::Button> btnClose;
    /// Optional, and left for a subclass to wire.
    engine::Handle<engine::Button> ReplayButton;
    // Not wired by this presenter either, just like ReplayButton.
    engine::Handle<engine::Button> HomeButton;

    DESCRIBE(VeyraSettingPopupView, (kivo::BaseView), SoundButton, MusicButton, VibrationButton, btnClose,
             ReplayButton, HomeButton)
};

/// Switches sound, music and vibration. Its clicks are not reported to analytics.
class VeyraSettingPopupPresenter : public VeyraBasePopupPresenter<VeyraSettingPopupView> {
public:
    // Gives only the first field, the view's path; the others keep their defaults.
    static auto Attributes() { return kivo::PopupInfoAttribute{"VeyraSettingPopupView"}; }

    VeyraSettingPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                               VeyraSettingDataController& settings)
        : VeyraBasePopupPresenter(signalBus, logger), settings_(settings) {}

    engine::Task<> BindData() override;

protected:
    // An override should call this version, or the switches and the close button get no handlers.
    void OnViewReady() override;

private:
    void ShowSettings();

    VeyraSettingDataController& settings_;

    DESCRIBE(VeyraSettingPopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
