#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "framework/injection/dependency_container.h"

namespace kivo {

/// The presenters of a recycling view: one for each row view, made at that view's first binding.
template <class TModel, class TView, class TPresenter>
class ItemPresenters {
public:
    using PresenterPtr = std::shared_ptr<TPresenter>;

    /// Disposes the view's presenter, or makes one of class `type`, and binds it to the row.
    void Bind(const engine::SceneObject& root, int index, std::shared_ptr<TModel> model,
              const engine::Type& type) {
        TView* view = root.GetComponentInChildren<TView>();
        if (!view) throw engine::NotFoundError("{} has no {}", root.name, engine::NameOf<TView>());

        const auto row = std::ranges::find(rows_, engine::Handle<TView>(view), &Row::view);
        PresenterPtr presenter;
        if (row == rows_.end()) {
            presenter = GetCurrentContainer().Instantiate(type).template As<TPresenter>();
            rows_.push_back({view, presenter});
            presenter->SetView(*view);
            presenter->OnViewReady();
        } else {
            presenter = row->presenter;
            presenter->Dispose();
        }
        if (forgetsOldIndices)
            std::erase_if(byIndex_, [&](const auto& entry) { return entry.second == presenter; });
        byIndex_[index] = presenter;
        presenter->BindData(std::move(model));
    }

    /// Disposes and forgets them all.
    void Clear() {
        byIndex_.clear();
        for (const Row& row : std::exchange(rows_, {})) {
            row.presenter->Dispose();
            row.presenter->EndLifetime();
            Retire(engine::WholeRun(), row.presenter);
        }
    }

    PresenterPtr At(int index) const {
        const auto found = byIndex_.find(index);
        if (found == byIndex_.end()) throw engine::NotFoundError("No presenter is bound to item {}", index);
        return found->second;
    }

    std::vector<PresenterPtr> InOrder() const {
        std::vector<PresenterPtr> presenters;
        for (const auto& [index, presenter] : byIndex_) presenters.push_back(presenter);
        return presenters;
    }

    bool forgetsOldIndices = false;

private:
    struct Row {
        engine::Handle<TView> view;
        PresenterPtr presenter;
    };

    /// A row's own click often rebuilds the list, so its presenter has to last until that call returns.
    static engine::Task<> Retire(engine::Lifetime, PresenterPtr presenter) {
        co_await engine::EndOf(engine::Phase::Destruction);
        presenter.reset();
    }

    std::vector<Row> rows_;
    std::map<int, PresenterPtr> byIndex_;
};

}  // namespace kivo
