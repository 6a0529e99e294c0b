#pragma once

#include "template/racing/racing_row_view.h"
#include "template/screens/veyra_base_presenters.h"

namespace kivo {
class AutoCooldownTimer;
}

namespace veyra {

class VeyraEventRacingDataController;

class VeyraRacingEventScreenView final : public kivo::BaseView {
public:
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::Button> closeButton;
    /// By racer index.
    std::vector<engine::Handle<VeyraRacingRowView>> playerSliders;
    engine::Handle<engine::Text> userCurrentAmountText;
    engine::Handle<engine::Text> countDownText;

    DESCRIBE(VeyraRacingEventScreenView, (kivo::BaseView), progressSlider, closeButton, playerSliders,
             userCurrentAmountText, countDownText)
};

/// Each opening moves the race on, and shows every racer's way from the last opening to now.
class VeyraRacingEventScreenPresenter : public VeyraBasePopupPresenter<VeyraRacingEventScreenView> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"VeyraRacingEventScreenView"}; }

    VeyraRacingEventScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                    VeyraEventRacingDataController& race,
                                    std::shared_ptr<kivo::AutoCooldownTimer> timer)
        : VeyraBasePopupPresenter(signalBus, logger), race_(race), timer_(std::move(timer)) {}

    engine::Task<> BindData() override;
    void Dispose() override;

protected:
    void OnViewReady() override;
    virtual void OnClickClose() { CloseView(); }
    /// At each opening and each tap on the player's chest: the place for a game to hand out the prize.
    virtual void CheckRacingEventComplete() {}

    VeyraEventRacingDataController& race_;

private:
    void ShowTimeLeft();
    void ShowPlayer();
    void ShowScoreChange(VeyraRacingRowView& row, int oldScore, int newScore);
    void Fill(engine::Slider& bar, float from, float to);
    float ShareOf(int score) const;

    std::shared_ptr<kivo::AutoCooldownTimer> timer_;
    engine::LifetimeSource tweens_;

    DESCRIBE(VeyraRacingEventScreenPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
