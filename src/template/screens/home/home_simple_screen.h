/*
 * Declares a home menu that leaves the meaning of its buttons to subclasses. The presenter
 * attaches its virtual handlers to the view's buttons, and the injected feature settings control
 * whether it opens on its own. Nothing is bound from data, so the screen can be opened as soon as
 * its view is ready.
 */
#pragma once

#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/setting_button_view.h"

namespace veyra {

struct GameFeaturesSetting;

class VeyraHomeSimpleScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> PlayButton;
    // These two are optional.
    engine::Handle<engine::Button> LevelButton;
    engine::Handle<engine::Button> ShopButton;
    engine::Handle<VeyraSettingButtonView> SettingButtonView;

    DESCRIBE(VeyraHomeSimpleScreenView, (BaseView), PlayButton, LevelButton, ShopButton, SettingButtonView)
};

/// A menu whose buttons are the game's to fill in. It opens itself if the feature settings say so.
class VeyraHomeSimpleScreenPresenter : public VeyraBaseScreenPresenter<VeyraHomeSimpleScreenView> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraHomeSimpleScreenView"}; }

    VeyraHomeSimpleScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                   kivo::IScreenManager& screenManager,
                                   const GameFeaturesSetting& gameFeaturesSetting);

    // There is no data to load, so an already finished task is returned and the opening has
    // nothing to wait for here.
    engine::Task<> BindData() override { return {}; }

protected:
    void OnViewReady() override;

    // The handlers are attached by the base, so a subclass overrides them and should not add them
    // to the buttons again, or they would run twice.
    virtual void OnClickLevel() {}
    virtual void OnClickShop() {}
    virtual void OnClickPlay() {}

    kivo::IScreenManager& screenManager_;

private:
    const GameFeaturesSetting& gameFeaturesSetting_;

    DESCRIBE(VeyraHomeSimpleScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
