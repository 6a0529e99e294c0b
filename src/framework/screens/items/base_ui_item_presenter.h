#pragma once

#include <memory>
#include <string>

#include "engine/container/entry_points.h"
#include "framework/assets/game_assets.h"
#include "framework/screens/ui_view.h"

namespace kivo {

/// The usual base of an item's view.
class TViewComponent : public engine::Component, public IUIView {
    DESCRIBE(TViewComponent, (Component, IUIView))
};

class IUIItemPresenter : public IUIPresenter {
public:
    virtual void SetActiveView(bool value) = 0;
};

/// Drives one row or cell. With one model it is what the list adapters use; models are shared with the list.
template <class TView, class... TModels>
class BaseUIItemPresenter;

template <class TView>
class BaseUIItemPresenter<TView> : public IUIItemPresenter, public engine::Owner {
public:
    /// Throws before SetView, and once the view has died.
    TView& View() const { return *view_; }
    bool HasView() const { return static_cast<bool>(view_); }

    void SetView(IUIView& viewInstance) final { SetView(dynamic_cast<TView&>(viewInstance)); }
    virtual void SetView(TView& viewInstance) { view_ = viewInstance; }

    // These make a view unless there is a live one.
    virtual engine::Task<> SetView(engine::Handle<engine::Transform> parent) {
        if (view_) co_return;
        const auto templateView = co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(TemplatePath());
        SetView(*templateView, parent.Get());
    }
    engine::Task<> SetView(engine::Vec3 worldPosition) {
        if (view_) co_return;
        co_await SetView(engine::Handle<engine::Transform>());
        view_->GetTransform().SetPosition(worldPosition);
    }
    void SetView(const engine::ObjectTemplate& templateView, engine::Transform* parent) {
        if (!view_)
            SetView(engine::Instantiate(templateView, {.parent = parent}).template RequireComponent<TView>());
    }

    void SetActiveView(bool value) override {
        if (view_) view_->Object().SetActive(value);
    }

protected:
    explicit BaseUIItemPresenter(IGameAssets& gameAssets) : gameAssets_(gameAssets) {}

    /// The key of the view's template.
    virtual std::string TemplatePath() const { return engine::NameOf<TView>(); }

    IGameAssets& gameAssets_;

private:
    engine::Handle<TView> view_;

    DESCRIBE(BaseUIItemPresenter, (IUIItemPresenter))
};

template <class TView, class TModel>
class BaseUIItemPresenter<TView, TModel> : public BaseUIItemPresenter<TView>, public engine::IDisposable {
public:
    using Model = TModel;

    /// Once, before the first binding.
    virtual void OnViewReady() {}
    virtual void BindData(std::shared_ptr<TModel> param) = 0;
    /// Before the view is bound to another row, and when the list lets go of it.
    void Dispose() override {}

protected:
    using BaseUIItemPresenter<TView>::BaseUIItemPresenter;

    DESCRIBE(BaseUIItemPresenter, (BaseUIItemPresenter<TView>, engine::IDisposable))
};

template <class TView, class TModel1, class TModel2>
class BaseUIItemPresenter<TView, TModel1, TModel2> : public BaseUIItemPresenter<TView> {
public:
    virtual void BindData(std::shared_ptr<TModel1> param1, std::shared_ptr<TModel2> param2) = 0;

protected:
    using BaseUIItemPresenter<TView>::BaseUIItemPresenter;

    DESCRIBE(BaseUIItemPresenter, (BaseUIItemPresenter<TView>))
};

}  // namespace kivo
