/*
 * Declares the popup's model, view and presenter. The caller fills the model with a placement and
 * a callback, the view exposes the scene objects, and the presenter switches them between the
 * countdown and the closable state.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/screens/base_screen_presenter.h"

namespace kivo {
class AdServicesConfig;
}

namespace veyra {

class VeyraAdServiceWrapper;

struct NativeOverlayInterModel {
    // Used only when the configuration asks for an interstitial after the close button is pressed.
    std::string InterPlacement;
    /// Gets false, whether or not an interstitial followed.
    engine::Callback<bool> OnComplete;
};

class NativeOverlayInterPopupView final : public kivo::BaseView {
public:
    // Inactive from binding until the countdown ends.
    engine::Handle<engine::Button> BtnClose;
    engine::Handle<engine::SceneObject> ObjTimer;
    engine::Handle<engine::Text> TxtTimer;

    DESCRIBE(NativeOverlayInterPopupView, (kivo::BaseView), BtnClose, ObjTimer, TxtTimer)
};

/// Passes a native ad off as an interstitial: it covers the screen and can be closed after a countdown.
class NativeOverlayInterPopupPresenter final
    : public kivo::BasePopupPresenter<NativeOverlayInterPopupView, NativeOverlayInterModel> {
public:
    static auto Attributes() {
        // A tap outside must not close the popup, or the countdown could be skipped.
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "NativeOverlayInterPopupView",
                                        .IsEnableBlur = false,
                                        .IsCloseWhenTapOutside = false,
                                        .IsOverlay = true};
    }

    NativeOverlayInterPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                     VeyraAdServiceWrapper& ads, kivo::AdServicesConfig& adServicesConfig)
        : BasePopupPresenter(signalBus, logger), ads_(ads), adServicesConfig_(adServicesConfig) {}

    engine::Task<> BindData(std::shared_ptr<NativeOverlayInterModel> model) override;
    void Dispose() override;

private:
    void OnViewReady() override;
    // Swaps the timer for the close button once the configured seconds have passed.
    engine::Task<> CountDown(engine::Lifetime opening);
    void OnClickClose();
    // Closes the view first and calls the model back afterwards, so the caller resumes with the
    // popup gone.
    engine::Task<> Complete();

    VeyraAdServiceWrapper& ads_;
    kivo::AdServicesConfig& adServicesConfig_;
    // Renewed on each binding and ended by Dispose, so that a countdown belongs to one opening of
    // the popup.
    engine::LifetimeSource opening_;

    DESCRIBE(NativeOverlayInterPopupPresenter, (BasePopupPresenter))
};

}  // namespace veyra
