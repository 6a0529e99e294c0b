/*
 * Describes a popup that holds the player until the connection is back. The model brings the
 * callback for success, the view holds the widgets, and the presenter switches them between an
 * error state and a connecting state. Texts, timeout and success handling are virtual, so a
 * variant can change them without touching the polling.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class IInternetService;

struct VeyraConnectErrorModel {
    // Called before the popup closes; the no-internet service uses it to restore the time scale.
    engine::Callback<> OnConnectSuccess;
};

// ShowConnecting sets all five widgets together, so just one of the two images is active at a time
// and the button takes clicks only in the error state.
class VeyraConnectErrorPopupView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> Reconnect;
    engine::Handle<engine::Text> Message;
    engine::Handle<engine::Text> ButtonText;
    engine::Handle<engine::Image> ConnectErrorImage;
    engine::Handle<engine::Image> ConnectingImage;

    DESCRIBE(VeyraConnectErrorPopupView, (kivo::BaseView), Reconnect, Message, ButtonText, ConnectErrorImage,
             ConnectingImage)
};

/// Stays up until a click on its button finds the device online. Attempts may overlap; the first to succeed
/// ends them all.
class VeyraConnectErrorPresenter
    : public VeyraBasePopupPresenter<VeyraConnectErrorPopupView, VeyraConnectErrorModel> {
public:
    // A tap outside does not close the popup, so the presenter's own way out is OnConnectSuccess;
    // an override that skips the base version must call CloseView itself.
    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "VeyraConnectErrorPopupView",
                                        .IsCloseWhenTapOutside = false,
                                        .IsOverlay = true};
    }

    VeyraConnectErrorPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                               IInternetService& internetService)
        : VeyraBasePopupPresenter(signalBus, logger), internetService_(internetService) {}

    engine::Task<> BindData(std::shared_ptr<VeyraConnectErrorModel> model) override;
    void Dispose() override;

protected:
    void OnViewReady() override;

    /// Real seconds.
    virtual double CheckTimeout() const { return 5; }
    // Asked for again at each change of state, so an override may return a different text each
    // time.
    virtual std::string ConnectingMessage() const { return "Trying to reconnect...\nPlease wait..."; }
    virtual std::string ConnectErrorMessage() const {
        return "Your connection has been lost!\nCheck your internet connection and try again";
    }
    virtual std::string ReconnectButtonMessage() const { return "Reconnect"; }
    virtual std::string ReconnectingButtonMessage() const { return "Reconnecting"; }
    /// Once for each opening.
    virtual void OnConnectSuccess();

    IInternetService& internetService_;

private:
    engine::Task<> Reconnect(engine::Lifetime attempts);
    void ShowConnecting(bool isConnecting);

    // Ends the running attempts on success and on Dispose, so none goes on to touch the view of a
    // closed popup.
    engine::LifetimeSource attempts_;

    DESCRIBE(VeyraConnectErrorPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
