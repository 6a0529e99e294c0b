/*
 * Declares a popup that offers an item against an ad but does not know how to grant it. The model
 * supplies the name and the sprite, the base presenter handles display and the ad, and a subclass
 * completes the trade in OnClaimSuccess.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "template/screens/veyra_base_presenters.h"

namespace kivo {
class IGameAssets;
}

namespace veyra {

class VeyraAdServiceWrapper;

struct VeyraSuggestPopupModel {
    // Not displayed; it reaches a subclass through PopupModel and tells it which item to hand
    // over.
    std::string ItemID;
    /// A sprite's key.
    std::string ItemIcon;
    std::string ItemName;
};

class VeyraSuggestPopupView : public kivo::BaseView {
public:
    engine::Handle<engine::Text> textItemName;
    engine::Handle<engine::Image> imageItemIcon;
    engine::Handle<engine::Button> buttonClaim;
    engine::Handle<engine::Button> buttonClose;

    DESCRIBE(VeyraSuggestPopupView, (kivo::BaseView), textItemName, imageItemIcon, buttonClaim, buttonClose)
};

/// Offers one item for a rewarded ad. Handing it over is left to a subclass.
class VeyraSuggestPopupPresenter
    : public VeyraBasePopupPresenter<VeyraSuggestPopupView, VeyraSuggestPopupModel> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"VeyraSuggestPopupView"}; }

    VeyraSuggestPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                               kivo::IGameAssets& gameAssets, VeyraAdServiceWrapper& ads)
        : VeyraBasePopupPresenter(signalBus, logger), gameAssets_(gameAssets), ads_(ads) {}

    engine::Task<> BindData(std::shared_ptr<VeyraSuggestPopupModel> model) override;

protected:
    void OnViewReady() override;
    virtual void OnCloseButtonClicked() { CloseView(); }
    virtual void OnClaimButtonClicked();
    // Empty here, so an override both hands over the item and calls CloseView if the popup should
    // go.
    virtual void OnClaimSuccess() {}

    // Dereferences the model unchecked, so it may be called only once the popup has one.
    const VeyraSuggestPopupModel& PopupModel() const { return *model_; }

    kivo::IGameAssets& gameAssets_;
    VeyraAdServiceWrapper& ads_;

    DESCRIBE(VeyraSuggestPopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
