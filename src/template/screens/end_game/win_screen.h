/*
 * Declares the win screen's data, its layout and its presenter. The model carries an item with its
 * progress before and after the win, and the star count; the view's `use` flags choose which of
 * these are drawn. The flags affect only the display: the item's status is updated from the new
 * value even if no progress part is on.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "template/currency/currency_view.h"
#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/ads_button.h"
#include "template/widgets/star_rate_view.h"

namespace kivo {
class IGameAssets;
class IScreenManager;
}  // namespace kivo

namespace veyra {

class VeyraSoundServices;

struct VeyraWinScreenModel {
    std::string ItemId;
    /// The way towards that item, 0..1, before and after this win.
    float ItemUnlockLastValue = 0;
    // At 1 or more the item is unlocked; 0.99 still leaves it in progress.
    float ItemUnlockNewValue = 0;
    // Read only when the view has `useStarRate` on.
    int StarRate = 3;
};

/// Only `btnAds` is required, and the parts that a `use` flag asks for.
class VeyraWinScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> btnHome;
    engine::Handle<engine::Button> btnReplay;
    engine::Handle<engine::Button> btnNext;
    engine::Handle<VeyraAdsButton> btnAds;
    engine::Handle<VeyraCurrencyView> currencyView;

    // A flag that is on promises that its handles are set, since the presenter uses them without a
    // check. With a flag off, its handles may stay empty.
    bool useItemUnlockProgressText = false;
    engine::Handle<engine::Text> txtItemUnlockProgress;
    // Needs both images below, the filling one and its background, and loads the item's picture
    // for them.
    bool useItemUnlockProgressImage = false;
    engine::Handle<engine::Image> imgItemUnlockProgress;
    engine::Handle<engine::Image> imgItemUnlockProgressBackground;
    bool useItemUnlockProgressSlider = false;
    engine::Handle<engine::Slider> sliderItemUnlockProgress;
    bool useLightGlow = false;
    engine::Handle<engine::Image> imgLightGlow;
    bool useStarRate = false;
    engine::Handle<VeyraStarRateView> starRateView;

    DESCRIBE(VeyraWinScreenView, (BaseView), btnHome, btnReplay, btnNext, btnAds, currencyView,
             useItemUnlockProgressText, txtItemUnlockProgress, useItemUnlockProgressImage,
             imgItemUnlockProgress, imgItemUnlockProgressBackground, useItemUnlockProgressSlider,
             sliderItemUnlockProgress, useLightGlow, imgLightGlow, useStarRate, starRateView)
};

/// The plain win screen: stars, and the progress towards an item, which becomes the player's at the end.
class VeyraWinScreenPresenter : public VeyraBaseScreenPresenter<VeyraWinScreenView, VeyraWinScreenModel> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraWinScreenView"}; }

    VeyraWinScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                            kivo::IScreenManager& screenManager, kivo::IGameAssets& gameAssets,
                            VeyraInventoryDataController& inventoryDataController,
                            VeyraSoundServices& soundServices, VeyraAdServiceWrapper& adService);

    engine::Task<> BindData(std::shared_ptr<VeyraWinScreenModel> model) override;
    // An override must call this one, which disposes of the ad button and ends the endless glow.
    void Dispose() override;

protected:
    void OnViewReady() override;

    // Used twice: given to `btnAds` when data is bound, and to the ad service on a click.
    // Overriding it keeps the two alike.
    virtual std::string AdPlacement() const { return "x2_reward"; }
    // Home, replay and next all open the home screen until a subclass gives them something else to
    // do.
    virtual void OnClickHome() { OpenHome(); }
    virtual void OnClickReplay() { OpenHome(); }
    virtual void OnClickNext() { OpenHome(); }
    virtual void OnClickAds();
    // Called after the progress has reached its end; an override that does not call this one must
    // set the item to owned itself.
    virtual void OnItemUnlock();

    kivo::IScreenManager& screenManager_;
    kivo::IGameAssets& gameAssets_;
    VeyraInventoryDataController& inventoryDataController_;
    VeyraSoundServices& soundServices_;
    VeyraAdServiceWrapper& adService_;

private:
    engine::Task<> ShowUnlockProgress(VeyraWinScreenModel model);
    void OpenHome();

    // Held as a member because the spin outlives `BindData` and has to be stopped from `Dispose`.
    engine::Tween tweenSpin_;

    DESCRIBE(VeyraWinScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
