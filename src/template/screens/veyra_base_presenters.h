/*
 * Puts a click-reporting layer between the framework's presenter bases and the template's own
 * screen and popup bases. The constructor sets up the shared screen utilities, and OnViewReady
 * later binds the view's buttons through them. A subclass that overrides OnViewReady keeps the
 * reporting only if it calls this version.
 */
#pragma once

#include "framework/screens/base_screen_presenter.h"
#include "template/screens/base_screen_utils.h"

namespace veyra {

/// Adds one thing to a presenter base of the framework: the clicks of its view's buttons go to analytics.
template <class Base>
class ClickReportingPresenter : public Base {
protected:
    ClickReportingPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger) : Base(signalBus, logger) {
        VeyraBaseScreenUtils::Init();
    }

    void OnViewReady() override {
        // The framework's own step runs first, and the buttons are bound once it has returned.
        Base::OnViewReady();
        VeyraBaseScreenUtils::Instance()->BindOnClickButton(this->AnyView());
    }

    DESCRIBE(ClickReportingPresenter, (Base))
};

template <class TView, class TModel = void>
class VeyraBaseScreenPresenter : public ClickReportingPresenter<kivo::BaseScreenPresenter<TView, TModel>> {
    using Reporting = ClickReportingPresenter<kivo::BaseScreenPresenter<TView, TModel>>;

protected:
    using Reporting::Reporting;

    DESCRIBE(VeyraBaseScreenPresenter, (Reporting))
};

template <class TView, class TModel = void>
class VeyraBasePopupPresenter : public ClickReportingPresenter<kivo::BasePopupPresenter<TView, TModel>> {
    using Reporting = ClickReportingPresenter<kivo::BasePopupPresenter<TView, TModel>>;

protected:
    using Reporting::Reporting;

    DESCRIBE(VeyraBasePopupPresenter, (Reporting))
};

}  // namespace veyra
