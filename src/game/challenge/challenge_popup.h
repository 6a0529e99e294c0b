/*
 * Declares the car park invitation as a model, a view and the presenter that joins them. The
 * opener passes a callback in the model, the view holds the buttons, and the presenter acts on the
 * clicks.
 */
#pragma once

#include "engine/ui/button.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {
class VeyraAdServiceWrapper;
}

namespace drivlo {

class ChangeSceneServices;

// ChallengeService builds this from the callback alone, by position, so a field placed ahead of it
// would break that call.
struct ChallengePopupModel {
    /// Runs if the player puts the challenge off.
    engine::Callback<> OnChallengePopupClose;
};

class ChallengePopupView final : public kivo::BaseView {
public:
    engine::Handle<engine::Button> BtnPlayNow;
    engine::Handle<engine::Button> BtnLater;

    DESCRIBE(ChallengePopupView, (BaseView), BtnPlayNow, BtnLater)
};

/// Invites the player to the car park.
class ChallengePopupPresenter final
    : public veyra::VeyraBasePopupPresenter<ChallengePopupView, ChallengePopupModel> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"ChallengePopupView"}; }

    ChallengePopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                            veyra::VeyraAdServiceWrapper& adService, ChangeSceneServices& changeScene);

    engine::Task<> BindData(std::shared_ptr<ChallengePopupModel> model) override;

private:
    void OnViewReady() override;
    void OnClickPlayNow();
    void OnClickLater();

    // Both services are borrowed, and must outlive the presenter.
    veyra::VeyraAdServiceWrapper& adService_;
    ChangeSceneServices& changeScene_;

    DESCRIBE(ChallengePopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace drivlo
