#pragma once

#include <memory>
#include <vector>

#include "engine/core/reactive.h"
#include "engine/ui/text.h"
#include "framework/collections/text_form.h"
#include "framework/injection/dependency_container.h"

namespace kivo {

/// Shows the value now and after every change, an enumeration by its name. Remove the result from
/// `value.changed` to stop early.
template <class T>
engine::Callback<const T&> SubscribeToText(engine::Reactive<T>& value, engine::Text& label) {
    const engine::Callback<const T&> show{
        &label, [&label](const T& current) { label.text = TextFormOf(current).value_or(""); }};
    value.Subscribe(show);
    return show;
}

/// Clears the click listeners of the active buttons at or below `view`.
void OnRemoveButtonListener(const engine::Component& view);
/// Touching counts.
bool CheckObjectOnBound(const engine::Bounds& bounds, const engine::Bounds& other);
void FillChildWidthWithParentWidth(engine::RectTransform& childRect, const engine::RectTransform& parentRect);

namespace detail {

template <class TPresenter>
engine::Task<std::shared_ptr<TPresenter>> ShowItem(engine::Lifetime, std::shared_ptr<TPresenter> presenter,
                                                   engine::Handle<engine::Transform> parentView,
                                                   std::shared_ptr<typename TPresenter::Model> model) {
    co_await presenter->SetView(parentView);
    presenter->BindData(std::move(model));
    co_return presenter;
}

}  // namespace detail

/// Makes an item presenter with a view of its own under `parentView`, and binds it.
template <class TPresenter>
engine::Task<std::shared_ptr<TPresenter>> InstantiateUIPresenter(
    IDependencyContainer& container, const engine::Handle<engine::Transform>& parentView,
    std::shared_ptr<typename TPresenter::Model> model) {
    return detail::ShowItem(parentView.GetLifetime(), container.Instantiate<TPresenter>(), parentView,
                            std::move(model));
}

/// Binds a presenter, made here unless it is given, to an existing view.
template <class TPresenter, class TView>
void InstantiateUIPresenter(IDependencyContainer& container, std::shared_ptr<TPresenter>& presenter,
                            TView& view, std::shared_ptr<typename TPresenter::Model> model) {
    if (!presenter) presenter = container.Instantiate<TPresenter>();
    presenter->SetView(view);
    presenter->BindData(std::move(model));
}

/// Adds the presenter to the list at once; its view and its binding follow.
template <class TPresenter>
void Add(std::vector<std::shared_ptr<TPresenter>>& listPresenter, std::shared_ptr<TPresenter> presenter,
         const engine::Handle<engine::Transform>& parentView,
         std::shared_ptr<typename TPresenter::Model> model) {
    listPresenter.push_back(presenter);
    detail::ShowItem(parentView.GetLifetime(), std::move(presenter), parentView, std::move(model));
}

}  // namespace kivo
