/*
 * Declares a settings popup with three sliding switches and a close button. The view only holds
 * the handles, while the presenter reads and flips the values through the settings controller. It
 * derives straight from the framework's popup base, so the click reporting of the template's base
 * is not part of it.
 */
#pragma once

#include "framework/screens/base_screen_presenter.h"
#include "template/widgets/blend_button.h"

namespace veyra {

class VeyraSettingDataController;

// The presenter uses all four handles without a check, so each must be set on the view.
class VeyraBlendButtonSettingPopupView final : public kivo::BaseView {
public:
    engine::Handle<engine::Button> BtnClose;
    engine::Handle<VeyraBlendButton> BtnMusic;
    engine::Handle<VeyraBlendButton> BtnSound;
    engine::Handle<VeyraBlendButton> BtnVibration;

    DESCRIBE(VeyraBlendButtonSettingPopupView, (kivo::BaseView), BtnClose, BtnMusic, BtnSound, BtnVibration)
};

/// The settings, with switches that slide.
class VeyraBlendButtonSettingPopupPresenter final
    : public kivo::BasePopupPresenter<VeyraBlendButtonSettingPopupView> {
public:
    // With closing by a tap outside turned off, BtnClose is the way out that this presenter wires.
    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "VeyraBlendButtonSettingPopupView",
                                        .IsCloseWhenTapOutside = false};
    }

    VeyraBlendButtonSettingPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                          VeyraSettingDataController& settings)
        : BasePopupPresenter(signalBus, logger), settings_(settings) {}

    engine::Task<> BindData() override;

private:
    void OnViewReady() override;

    VeyraSettingDataController& settings_;

    DESCRIBE(VeyraBlendButtonSettingPopupPresenter, (BasePopupPresenter))
};

}  // namespace veyra
