/*
 * Defines the model, view, helper, presenter and list adapter for one reward inside a day. The
 * adapter pairs models with views, the presenter receives a model through BindData, and the helper
 * writes it into the view. The records are borrowed from the reward table, so the table must
 * outlive the models.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/items/list_adapters.h"
#include "template/daily_reward/daily_reward_controller.h"
#include "template/tables/daily_reward_blueprint.h"

namespace kivo {
class LoadImageHelper;
}

namespace veyra {

// Declared ahead because the helper's methods take the presenter, which is itself defined after
// the helper.
class VeyraDailyRewardItemPresenter;

/// One reward of a day, with that day's state as it was when the day was bound.
struct VeyraDailyRewardItemModel {
    const VeyraDailyRewardRecord* DailyRewardRecord = nullptr;
    // Must be set before binding, as the helper dereferences it without a check.
    const VeyraRewardRecord* RewardRecord = nullptr;
    veyra::RewardStatus RewardStatus = veyra::RewardStatus::Locked;
    bool IsGetWithAds = false;
};

class VeyraDailyRewardItemView final : public kivo::TViewComponent {
public:
    // Holds the reward's visible part. Its rectangle is the one that a record's position and size
    // override, and it is switched off while the lock shows.
    engine::Handle<engine::SceneObject> objReward;
    engine::Handle<engine::Image> imgReward;
    engine::Handle<engine::Text> txtValue;
    engine::Handle<engine::SceneObject> objLock;
    /// Renewed for each reward that the view shows.
    engine::LifetimeSource binding;

    /// What is absent goes back to the template's own.
    void UpdateIconRectTransform(std::optional<engine::Vec2> position, std::optional<engine::Vec2> size);

private:
    void OnCreate() override;

    // The layout read in OnCreate, used when a record gives no position or no size of its own.
    engine::Vec2 authoredPosition_;
    engine::Vec2 authoredSize_;

    DESCRIBE(VeyraDailyRewardItemView, (kivo::TViewComponent), objReward, imgReward, txtValue, objLock)
};

/// Shows a reward in its view. A game replaces it by registering a subclass.
class VeyraDailyRewardItemViewHelper {
public:
    explicit VeyraDailyRewardItemViewHelper(kivo::LoadImageHelper& images) : images_(images) {}
    virtual ~VeyraDailyRewardItemViewHelper() = default;

    virtual void BindDataItem(const VeyraDailyRewardItemModel& model, VeyraDailyRewardItemView& view,
                              VeyraDailyRewardItemPresenter& presenter);
    // A hook for subclasses that keep something per item; the presenter calls it from its own
    // Dispose.
    virtual void DisposeItem([[maybe_unused]] VeyraDailyRewardItemPresenter& presenter) {}

protected:
    kivo::LoadImageHelper& images_;

    DESCRIBE(VeyraDailyRewardItemViewHelper, ())
};

class VeyraDailyRewardItemPresenter final
    : public kivo::BaseUIItemPresenter<VeyraDailyRewardItemView, VeyraDailyRewardItemModel> {
public:
    VeyraDailyRewardItemPresenter(kivo::IGameAssets& gameAssets,
                                  std::shared_ptr<VeyraDailyRewardItemViewHelper> viewHelper)
        : BaseUIItemPresenter(gameAssets), viewHelper_(std::move(viewHelper)) {}

    void BindData(std::shared_ptr<VeyraDailyRewardItemModel> model) override;
    void Dispose() override { viewHelper_->DisposeItem(*this); }

    // Replaced on each bind. Holding a share keeps the model alive while the view shows it.
    std::shared_ptr<VeyraDailyRewardItemModel> Model;

private:
    std::shared_ptr<VeyraDailyRewardItemViewHelper> viewHelper_;

    DESCRIBE(VeyraDailyRewardItemPresenter, (BaseUIItemPresenter))
};

// Adds no behaviour; it fixes the three types so that the list has a concrete class to register
// and to place in a template.
class VeyraDailyRewardItemAdapter final
    : public kivo::BasicListAdapter<VeyraDailyRewardItemModel, VeyraDailyRewardItemView,
                                    VeyraDailyRewardItemPresenter> {
    DESCRIBE(VeyraDailyRewardItemAdapter, (BasicListAdapter))
};

}  // namespace veyra
