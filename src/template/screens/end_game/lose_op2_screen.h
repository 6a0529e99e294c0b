#pragma once

#include "template/screens/end_game/base_end_game_screen.h"

namespace veyra {

class VeyraLoseOP2Screen : public BaseEndGameScreenView {
public:
    engine::Handle<engine::Button> btnContinue;

    DESCRIBE(VeyraLoseOP2Screen, (BaseEndGameScreenView), btnContinue)
};

/// A lose screen that offers to go on for an ad.
class VeyraLoseOp2Presenter : public BaseEndGameScreenPresenter<VeyraLoseOP2Screen> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraLoseOP2Screen"}; }

    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    engine::Task<> BindData() override;

protected:
    void OnViewReady() override;

    virtual void OnContinue();
    /// Only when the ad was watched to its end.
    virtual void AfterWatchAd() {}

    DESCRIBE(VeyraLoseOp2Presenter, (BaseEndGameScreenPresenter))
};

}  // namespace veyra
