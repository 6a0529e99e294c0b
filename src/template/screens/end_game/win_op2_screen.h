#pragma once

#include "template/currency/currency_view.h"
#include "template/screens/end_game/base_end_game_screen.h"

namespace veyra {

class VeyraWinOP2Screen : public BaseEndGameScreenView {
public:
    engine::Handle<engine::Button> btnX2Reward;
    engine::Handle<VeyraCurrencyView> currencyView;

    DESCRIBE(VeyraWinOP2Screen, (BaseEndGameScreenView), btnX2Reward, currencyView)
};

/// A win screen that offers a larger reward for an ad. The banner is hidden while it is open.
class VeyraWinOp2ScreenPresenter : public BaseEndGameScreenPresenter<VeyraWinOP2Screen> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraWinOP2Screen"}; }

    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    engine::Task<> BindData() override;
    void Dispose() override;

protected:
    void OnViewReady() override;

    virtual void OnX2Reward();
    /// Only when the ad was watched to its end.
    virtual void AfterWatchAdsX2Reward() {}

    DESCRIBE(VeyraWinOp2ScreenPresenter, (BaseEndGameScreenPresenter))
};

}  // namespace veyra
