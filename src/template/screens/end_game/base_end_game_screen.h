/*
 * Gives end-of-level screens their common base: a view with a next button, and a presenter that
 * connects it and keeps the ad and sound services for its subclasses. A subclass that overrides
 * `OnViewReady` must call this one, or the next button stays unconnected.
 */
#pragma once

#include "engine/ui/button.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class VeyraAdServiceWrapper;
class VeyraSoundServices;

class BaseEndGameScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> btnNext;

    DESCRIBE(BaseEndGameScreenView, (BaseView), btnNext)
};

/// A screen that ends a level and has a way on.
template <std::derived_from<BaseEndGameScreenView> TView>
class BaseEndGameScreenPresenter : public VeyraBaseScreenPresenter<TView> {
public:
    BaseEndGameScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                               VeyraAdServiceWrapper& adService, VeyraSoundServices& soundServices)
        : VeyraBaseScreenPresenter<TView>(signalBus, logger),
          adService_(adService),
          soundServices_(soundServices) {}

    engine::Task<> BindData() override { return {}; }

protected:
    void OnViewReady() override {
        VeyraBaseScreenPresenter<TView>::OnViewReady();
        // There is no null check, so each derived view must have `btnNext` set.
        this->View().btnNext->onClick.Add({this, &BaseEndGameScreenPresenter::OnClickNext});
    }

    // Does nothing until overridden; the listener calls it virtually, so an override needs no
    // listener of its own.
    virtual void OnClickNext() {}

    VeyraAdServiceWrapper& adService_;
    VeyraSoundServices& soundServices_;

    DESCRIBE(BaseEndGameScreenPresenter, (VeyraBaseScreenPresenter<TView>))
};

}  // namespace veyra
