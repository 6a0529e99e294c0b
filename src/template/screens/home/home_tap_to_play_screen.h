/*
 * Declares a home screen whose presenter opens its own view instead of waiting for a caller. The
 * start button and the shop button have virtual handlers with working defaults, which a subclass
 * may replace. The view must supply both buttons.
 */
#pragma once

#include "template/currency/currency_view.h"
#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/setting_button_view.h"

namespace veyra {

class VeyraSoundServices;

class VeyraHomeTapToPlayScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> TaptoplayButton;
    engine::Handle<engine::Button> ShopButton;
    engine::Handle<VeyraCurrencyView> CoinText;
    engine::Handle<VeyraSettingButtonView> SettingButtonView;

    DESCRIBE(VeyraHomeTapToPlayScreenView, (BaseView), TaptoplayButton, ShopButton, CoinText,
             SettingButtonView)
};

/// A home screen that opens itself as soon as it has a view. Its buttons work once it has opened.
class VeyraHomeTapToPlayScreenPresenter : public VeyraBaseScreenPresenter<VeyraHomeTapToPlayScreenView> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraHomeTapToPlayScreenView"}; }

    VeyraHomeTapToPlayScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                      kivo::IScreenManager& screenManager,
                                      VeyraInventoryDataController& inventoryDataController,
                                      VeyraSoundServices& soundServices);

    // The screen has no data of its own to fetch, so binding finishes at once.
    engine::Task<> BindData() override { return {}; }

protected:
    void OnViewReady() override;

    // The default opens the collection screen. An override replaces that navigation entirely
    // unless it calls the base.
    virtual void OnClickShopButton();
    virtual void OnClickTapToPlayButton();

    kivo::IScreenManager& screenManager_;
    VeyraInventoryDataController& inventoryDataController_;
    VeyraSoundServices& soundServices_;

private:
    // Runs as a coroutine so that attaching the handlers can wait for the opening without blocking
    // OnViewReady. It waits for the end of the opening, not its success, so a failed opening still
    // gets its handlers while a view exists.
    engine::Task<> OpenAndListen();

    DESCRIBE(VeyraHomeTapToPlayScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
