#pragma once

#include "template/screens/end_game/lose_op2_screen.h"

namespace veyra {
class VeyraLevelDataController;
}

namespace drivlo {

class MapController;

class LoseScreenView final : public veyra::VeyraLoseOP2Screen {
    DESCRIBE(LoseScreenView, (VeyraLoseOP2Screen))
};

/// Greys out a lost level, and offers to skip it for an ad or to play it again.
class LoseScreenPresenter final : public veyra::VeyraLoseOp2Presenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"LoseScreenView"}; }

    LoseScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                        veyra::VeyraAdServiceWrapper& adService, veyra::VeyraSoundServices& soundServices,
                        MapController& mapController, veyra::VeyraLevelDataController& levels);

    engine::Task<> BindData() override;
    void Dispose() override;

private:
    void OnContinue() override;
    void AfterWatchAd() override;
    void OnClickNext() override;
    void Respawn();

    MapController& mapController_;
    veyra::VeyraLevelDataController& levels_;
    /// It leaves once for each opening.
    bool isLeaving_ = false;

    DESCRIBE(LoseScreenPresenter, (VeyraLoseOp2Presenter))
};

}  // namespace drivlo
