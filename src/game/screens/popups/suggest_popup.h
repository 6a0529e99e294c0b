#pragma once

#include "template/popups/suggest_popup.h"

namespace kivo {
class IDependencyContainer;
}

namespace drivlo {

class CarInventoryController;
class DrawLineController;
class Map;
class MapController;

class SuggestPopupView final : public veyra::VeyraSuggestPopupView {
    DESCRIBE(SuggestPopupView, (VeyraSuggestPopupView))
};

/// Offers a car for an ad in the middle of a level; claiming it restarts the level with that car.
class SuggestPopupPresenter final : public veyra::VeyraSuggestPopupPresenter {
public:
    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "SuggestPopupView",
                                        .IsEnableBlur = false,
                                        .IsCloseWhenTapOutside = false};
    }

    SuggestPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                          kivo::IGameAssets& gameAssets, veyra::VeyraAdServiceWrapper& ads,
                          CarInventoryController& cars, kivo::IDependencyContainer& container);

    engine::Task<> BindData(std::shared_ptr<veyra::VeyraSuggestPopupModel> popupModel) override;
    void Dispose() override;

private:
    void OnCloseButtonClicked() override;
    void OnClaimButtonClicked() override;
    void OnClaimSuccess() override;

    CarInventoryController& cars_;
    // The car park has neither.
    MapController* mapController_;
    DrawLineController* drawLineController_;
    /// The map of the attempt whose draw panel this popup has hidden.
    engine::Handle<Map> hidPanelOf_;
    /// It leaves once for each opening.
    bool isLeaving_ = false;

    DESCRIBE(SuggestPopupPresenter, (VeyraSuggestPopupPresenter))
};

}  // namespace drivlo
