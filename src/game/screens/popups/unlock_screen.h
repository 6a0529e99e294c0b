#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/garage/car_preview.h"
#include "template/screens/veyra_base_presenters.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {
class VeyraAdServiceWrapper;
}

namespace drivlo {

struct CacheLocalData;
class CarInventoryController;

class UnlockScreenView final : public kivo::BaseView {
public:
    engine::Handle<engine::Button> btnContinue;
    engine::Handle<engine::Button> btnShop;
    engine::Handle<engine::Button> btnNoThanks;
    engine::Handle<engine::Transform> icoNotify;
    engine::Handle<engine::Transform> itemContainer;

    DESCRIBE(UnlockScreenView, (BaseView), btnContinue, btnShop, btnNoThanks, icoNotify, itemContainer)
};

/// Offers a reward level's car for an ad; declining forfeits it. The model is the car's id.
class UnlockScreenPresenter final : public veyra::VeyraBasePopupPresenter<UnlockScreenView, std::string> {
public:
    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "UnlockScreenView", .IsEnableBlur = false};
    }

    UnlockScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                          kivo::IScreenManager& screenManager, kivo::IGameAssets& gameAssets,
                          CacheLocalData& cache, CarInventoryController& cars,
                          veyra::VeyraAdServiceWrapper& adService);

    /// Called once, on the way out, with this popup's close: the win screen takes it from there.
    engine::Callback<const engine::Task<>&> OnBackWinScreen;

    engine::Task<> BindData(std::shared_ptr<std::string> carId) override;
    void Dispose() override;

private:
    void OnViewReady() override;
    void OnContinueClick();
    void OnUnlockComplete();
    void OnNoThanksClick();
    void OnShopClick();
    void BackToWinScreen();

    kivo::IScreenManager& screenManager_;
    CacheLocalData& cache_;
    CarInventoryController& cars_;
    veyra::VeyraAdServiceWrapper& adService_;
    CarPreview preview_;
    /// It leaves once for each opening.
    bool isLeaving_ = false;

    DESCRIBE(UnlockScreenPresenter, (VeyraBasePopupPresenter))
};

}  // namespace drivlo
