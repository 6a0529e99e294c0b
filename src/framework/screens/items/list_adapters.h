#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/recycling_view.h"
#include "framework/screens/items/base_ui_item_presenter.h"
#include "framework/screens/items/item_presenters.h"

// An adapter is a recycling view whose rows are driven by item presenters. A concrete one only names its
// types:
//
//     class LevelGridAdapter final : public kivo::BasicGridAdapter<LevelData, LevelView, LevelPresenter> {
//         DESCRIBE(LevelGridAdapter, (BasicGridAdapter))
//     };

namespace kivo {

template <class Base, class TModel, class TView, class TPresenter>
class ItemAdapter : public Base {
public:
    using ModelList = std::vector<std::shared_ptr<TModel>>;

    /// Replaces the whole content, once the view has been active. The models stay shared with the caller, who
    /// may change them and Refresh.
    engine::Task<> InitItemAdapter(ModelList modelList) {
        co_await engine::WaitUntil([this] { return this->IsInitialized(); });
        this->ResetItems(0);
        OnEmptied();
        models_ = std::move(modelList);
        this->ResetItems(static_cast<int>(models_.size()));
        OnFilled();
    }

    const ModelList& Models() const { return models_; }
    /// Throws if no presenter is bound to that index.
    std::shared_ptr<TPresenter> GetPresenterAtIndex(int index) const { return presenters_.At(index); }
    std::vector<std::shared_ptr<TPresenter>> GetPresenters() const { return presenters_.InOrder(); }

    void ForceUpdateFullVisibleItems() {
        if (this->IsBinding()) {
            throw engine::InvalidOperationError(
                "You shouldn't call ForceUpdateVisibleItems during a ComputeVisibilityForCurrentPosition, "
                "UpdateViewsHolder or CreateViewsHolder");
        }
        this->Refresh();
    }

protected:
    virtual void OnEmptied() {}
    virtual void OnFilled() {}
    virtual const engine::Type& PresenterTypeOf(const TModel&) const { return engine::TypeOf<TPresenter>(); }

    ItemPresenters<TModel, TView, TPresenter> presenters_;

private:
    void UpdateViewsHolder(const engine::ViewsHolder& holder) final {
        if (holder.itemIndex < 0 || holder.itemIndex >= std::ssize(models_)) return;
        const auto& model = models_[holder.itemIndex];
        presenters_.Bind(holder.root->Object(), holder.itemIndex, model, PresenterTypeOf(*model));
    }

    void OnDestroy() final { presenters_.Clear(); }

    ModelList models_;

    DESCRIBE(ItemAdapter, (Base))
};

/// Lists each presenter once, at its current row, and starts with fresh ones after InitItemAdapter.
template <class TModel, class TView, class TPresenter>
class BasicListAdapter : public ItemAdapter<engine::RecyclingList, TModel, TView, TPresenter> {
    using Base = ItemAdapter<engine::RecyclingList, TModel, TView, TPresenter>;

public:
    BasicListAdapter() { this->presenters_.forgetsOldIndices = true; }

private:
    void OnEmptied() final { this->presenters_.Clear(); }

    DESCRIBE(BasicListAdapter, (Base))
};

/// Keeps its presenters for good, and every index that it has ever bound.
template <class TModel, class TView, class TPresenter>
class BasicGridAdapter : public ItemAdapter<engine::RecyclingGrid, TModel, TView, TPresenter> {
    using Base = ItemAdapter<engine::RecyclingGrid, TModel, TView, TPresenter>;

    DESCRIBE(BasicGridAdapter, (Base))
};

class MultipleTemplatesModel {
public:
    virtual ~MultipleTemplatesModel() = default;

    virtual std::string TemplateName() const = 0;
    virtual const engine::Type& PresenterType() const = 0;
};

/// A list whose rows each name their own template and presenter class.
template <std::derived_from<MultipleTemplatesModel> TModel, class TView, class TPresenter>
class MultipleTemplatesListAdapter : public ItemAdapter<engine::RecyclingList, TModel, TView, TPresenter> {
    using Base = ItemAdapter<engine::RecyclingList, TModel, TView, TPresenter>;

public:
    std::vector<engine::Asset<engine::ObjectTemplate>> itemTemplates;
    /// Whether each row is as high as its template.
    bool templateControlsDefaultItemSize = true;

private:
    const engine::SceneObject& TemplateOf(int index) const {
        const std::string name = this->Models()[index]->TemplateName();
        for (const auto& candidate : itemTemplates | std::views::reverse) {
            if (candidate->Root().name == name) return candidate->Root();
        }
        throw engine::NotFoundError("There is no item template {}", name);
    }

    const engine::Type& PresenterTypeOf(const TModel& model) const final { return model.PresenterType(); }

    engine::SceneObject& CreateItemView(int itemIndex) final {
        engine::SceneObject& view =
            engine::Instantiate(TemplateOf(itemIndex), {.parent = &this->GetTransform()});
        presenterTypes_[view] = &this->Models()[itemIndex]->PresenterType();
        return view;
    }

    // By the view, not by the row that it showed last: that row may belong to an earlier list.
    bool IsRecyclable(const engine::ViewsHolder& holder, int itemIndex) const final {
        return presenterTypes_.at(holder.root->Object()) == &this->Models()[itemIndex]->PresenterType();
    }

    engine::Vec2 DefaultItemSize() const final {
        engine::Vec2 size = Base::DefaultItemSize();
        if (!templateControlsDefaultItemSize) return size;
        for (const auto& each : itemTemplates) size = glm::max(size, engine::RectOf(each->Root()).Size());
        return size;
    }

    void OnFilled() final {
        if (!templateControlsDefaultItemSize) return;
        for (int i = 0; i < this->ItemCount(); ++i)
            this->SetItemSize(i, engine::RectOf(TemplateOf(i)).Size().y);
    }

    std::unordered_map<engine::Handle<engine::SceneObject>, const engine::Type*> presenterTypes_;

    DESCRIBE(MultipleTemplatesListAdapter, (Base), itemTemplates, templateControlsDefaultItemSize)
};

}  // namespace kivo
