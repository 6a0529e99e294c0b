#pragma once

#include <memory>

#include "framework/screens/screen_presenter_core.h"

// A presenter names its view and, if it has one, its model:
//
//     class ShopPresenter : public kivo::BaseScreenPresenter<ShopView> {
//     public:
//         static auto Attributes() { return kivo::ScreenInfoAttribute{"ShopView"}; }
//         ShopPresenter(SignalBus& signalBus, ILogService& logger, Till& till);
//         engine::Task<> BindData() override;
//         DESCRIBE(ShopPresenter, (BaseScreenPresenter))
//     };

namespace kivo {

/// Adds a model to a presenter base. The model is shared with whoever opens the screen.
template <class Base, class TModel>
class PresenterWithModel : public Base {
public:
    using Model = TModel;

    /// An empty model keeps the one of an earlier open.
    virtual engine::Task<> OpenView(std::shared_ptr<TModel> model) {
        if (model) model_ = std::move(model);
        return this->OpenViewAsync();
    }

    engine::Task<> OpenViewAsync() override {
        if (model_) {
            co_await BindData(model_);
        } else {
            this->logger_.Warning(engine::ShortName(typeid(*this)) + " don't have Model!!!");
        }
        co_await Base::OpenViewAsync();
    }

    engine::Task<> BindData() final { return {}; }
    virtual engine::Task<> BindData(std::shared_ptr<TModel> model) = 0;

protected:
    using Base::Base;

    std::shared_ptr<TModel> model_;

    DESCRIBE(PresenterWithModel, (Base))
};

template <class TView, class TModel = void>
class BaseScreenPresenter;

template <class TView>
class BaseScreenPresenter<TView> : public ScreenPresenterCore {
public:
    /// Throws before SetView, and once the view has died.
    TView& View() const { return static_cast<TView&>(AnyView()); }

protected:
    using ScreenPresenterCore::ScreenPresenterCore;

private:
    bool Accepts(const BaseView& view) const final { return dynamic_cast<const TView*>(&view) != nullptr; }
    std::string_view ViewTypeName() const final { return engine::TypeId::Of<TView>().Name(); }

    DESCRIBE(BaseScreenPresenter, (ScreenPresenterCore))
};

template <class TView, class TModel>
class BaseScreenPresenter : public PresenterWithModel<BaseScreenPresenter<TView>, TModel> {
    using WithModel = PresenterWithModel<BaseScreenPresenter<TView>, TModel>;

protected:
    using WithModel::WithModel;

    DESCRIBE(BaseScreenPresenter, (WithModel))
};

/// A popup leaves the screen under it open, and appears at the end of the frame in which it is opened.
template <class TView, class TModel = void>
class BasePopupPresenter;

template <class TView>
class BasePopupPresenter<TView> : public BaseScreenPresenter<TView> {
public:
    bool IsPopup() const final { return true; }

protected:
    using BaseScreenPresenter<TView>::BaseScreenPresenter;

    DESCRIBE(BasePopupPresenter, (BaseScreenPresenter<TView>))
};

template <class TView, class TModel>
class BasePopupPresenter : public PresenterWithModel<BasePopupPresenter<TView>, TModel> {
    using WithModel = PresenterWithModel<BasePopupPresenter<TView>, TModel>;

protected:
    using WithModel::WithModel;

    DESCRIBE(BasePopupPresenter, (WithModel))
};

}  // namespace kivo
