/*
 * Declares a popup with three ways out: home, skip, or an ad that earns the item. The model names
 * the item only by id; the picture's address comes from the item table and ownership is written to
 * the inventory. Each click handler is virtual, as is the ad placement.
 */
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "template/currency/currency_view.h"
#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/ads_button.h"

namespace kivo {
// References are enough in this header, so the full definitions are included only by the source
// file.
class IGameAssets;
class IScreenManager;
}  // namespace kivo

namespace veyra {

struct VeyraItemBlueprint;

struct VeyraItemUnlockPopupModel {
    std::string ItemId;
};

class VeyraItemUnlockPopupView : public kivo::BaseView {
public:
    engine::Handle<VeyraCurrencyView> currencyView;
    engine::Handle<engine::Image> imgItem;
    engine::Handle<engine::Button> btnHome;
    engine::Handle<engine::Button> btnSkip;
    // Needs three calls from the presenter: OnViewReady with the ad service, BindData with the
    // placement, and Dispose at the end.
    engine::Handle<VeyraAdsButton> btnGet;

    DESCRIBE(VeyraItemUnlockPopupView, (kivo::BaseView), currencyView, imgItem, btnHome, btnSkip, btnGet)
};

/// Gives an item of the item table for a rewarded ad. It fails to open for any other id.
class VeyraItemUnlockPopupPresenter
    : public VeyraBasePopupPresenter<VeyraItemUnlockPopupView, VeyraItemUnlockPopupModel> {
public:
    static auto Attributes() { return kivo::PopupInfoAttribute{"VeyraItemUnlockPopupView"}; }

    // Keeps references to all it is given here, so the services and the table must outlive the
    // presenter.
    VeyraItemUnlockPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                  kivo::IScreenManager& screenManager, kivo::IGameAssets& gameAssets,
                                  VeyraAdServiceWrapper& ads, const VeyraItemBlueprint& items,
                                  VeyraInventoryDataController& inventory);

    engine::Task<> BindData(std::shared_ptr<VeyraItemUnlockPopupModel> model) override;
    void Dispose() override;

protected:
    void OnViewReady() override;
    // Used for the button, the readiness check and the ad itself, so an override must return the
    // same placement each time.
    virtual std::string AdPlacement() const { return "unlock"; }
    virtual void OnClickHome();
    virtual void OnClickGet();
    // Leaves the inventory alone, so the item keeps the status it had.
    virtual void OnClickSkip() { CloseView(); }

    kivo::IScreenManager& screenManager_;
    kivo::IGameAssets& gameAssets_;
    VeyraAdServiceWrapper& ads_;
    const VeyraItemBlueprint& items_;
    VeyraInventoryDataController& inventory_;

    DESCRIBE(VeyraItemUnlockPopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
