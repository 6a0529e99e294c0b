#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class VeyraStoreRatingHandler;

class VeyraRateGamePopupView : public kivo::BaseView {
public:
    std::vector<engine::Handle<engine::Button>> starButtons;
    /// The lit stars, in the same order.
    std::vector<engine::Handle<engine::Image>> starImages;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Button> laterButton;

    DESCRIBE(VeyraRateGamePopupView, (kivo::BaseView), starButtons, starImages, yesButton, laterButton)
};

/// Asks for stars, and sends only a player who gives them all on to the store.
class VeyraRateGamePopupPresenter : public VeyraBasePopupPresenter<VeyraRateGamePopupView> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"VeyraRateGamePopupView"}; }

    VeyraRateGamePopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                VeyraStoreRatingHandler& storeRating)
        : VeyraBasePopupPresenter(signalBus, logger), storeRating_(storeRating) {}

    engine::Task<> BindData() override;

protected:
    void OnViewReady() override;
    /// The stars given last; 0 until a star is tapped.
    virtual int LastStarCount() const { return lastStarCount_; }
    virtual void SetLastStarCount(int count) { lastStarCount_ = count; }
    virtual void OnClickLater() { CloseView(); }
    virtual void OnClickYes();

    VeyraStoreRatingHandler& storeRating_;

private:
    void OnClickStar(int count);

    int lastStarCount_ = 0;
    engine::LifetimeSource starMotion_;

    DESCRIBE(VeyraRateGamePopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
