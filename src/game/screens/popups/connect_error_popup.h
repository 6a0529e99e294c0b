#pragma once

#include "template/popups/connect_error_popup.h"

namespace drivlo {

class ConnectErrorPopupView final : public veyra::VeyraConnectErrorPopupView {
    DESCRIBE(ConnectErrorPopupView, (VeyraConnectErrorPopupView))
};

/// Also tries to reconnect by itself, every five seconds.
class ConnectErrorPopupPresenter final : public veyra::VeyraConnectErrorPresenter {
public:
    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "ConnectErrorPopupView",
                                        .IsEnableBlur = false,
                                        .IsCloseWhenTapOutside = false,
                                        .IsOverlay = true};
    }

    using VeyraConnectErrorPresenter::VeyraConnectErrorPresenter;

    /// Opens the popup, and says so, if the device is offline.
    static bool ShowIfNoInternet();

    engine::Task<> BindData(std::shared_ptr<veyra::VeyraConnectErrorModel> model) override;
    void Dispose() override;

private:
    engine::Task<> KeepRetrying(engine::Lifetime timer);

    engine::LifetimeSource timer_;

    DESCRIBE(ConnectErrorPopupPresenter, (VeyraConnectErrorPresenter))
};

}  // namespace drivlo
