#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/injection/lifecycle.h"
#include "framework/screens/screen_presenter.h"

namespace kivo {
class IScreenManager;
class SignalBus;
}  // namespace kivo

namespace veyra {

/// A dot on a button, for when something behind it needs attention.
class VeyraBadgeNotifyView final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> badge;
    std::string badgeId;

    DESCRIBE(VeyraBadgeNotifyView, (Component), badge, badgeId)
};

/// Decides which dots show. A badge has a condition of its own, or stands for all the badges of the screen
/// that its button opens. Not among the template's services: a game with badges registers it.
///
/// Registering a view, or an id for a screen, twice throws an ArgumentError. A destroyed view is forgotten.
class VeyraBadgeNotifySystem final : public kivo::IInitializable, public engine::Owner {
public:
    using Badge = engine::Handle<VeyraBadgeNotifyView>;
    /// A view's condition is kept as long as the view, an id's as long as this system.
    using Condition = std::function<bool()>;
    /// The run-time class of a screen's presenter.
    using ScreenType = std::type_index;

    VeyraBadgeNotifySystem(kivo::IScreenManager& screenManager, kivo::SignalBus& signalBus)
        : screenManager_(screenManager), signalBus_(signalBus) {}

    void Initialize() override;

    /// A badge on a button of `parent` that opens TNextScreen.
    template <class TNextScreen>
    void RegisterBadge(const Badge& badgeView, const kivo::IScreenPresenter& parent) {
        RegisterBadge<TNextScreen>(badgeView, typeid(parent));
    }
    template <class TNextScreen>
    void RegisterBadge(const Badge& badgeView, std::optional<ScreenType> parent) {
        RegisterBadgeNextScreenType(badgeView, parent, typeid(TNextScreen));
    }
    void RegisterBadgeNextScreenType(const Badge& badgeView, std::optional<ScreenType> parent,
                                     ScreenType nextScreenType);
    /// A badge with its own condition, in place of any registered in advance under the view's id.
    void RegisterBadge(const Badge& badgeView, const kivo::IScreenPresenter& parent, Condition condition) {
        RegisterBadgeCondition(badgeView, parent, std::move(condition));
    }
    void RegisterBadgeCondition(const Badge& badgeView, const kivo::IScreenPresenter& parent,
                                Condition condition);
    /// In advance, for a screen whose view does not exist yet.
    void RegisterBadge(std::optional<ScreenType> parent, Condition condition, const std::string& badgeId) {
        RegisterBadgeConditionTemp(parent, std::move(condition), badgeId);
    }
    void RegisterBadgeConditionTemp(std::optional<ScreenType> parent, Condition condition,
                                    const std::string& badgeId);
    /// For badges on list items. An id's first condition stands.
    void RegisterBadgeAdapter(const std::string& badgeId, Condition condition) {
        RegisterBadgeAdapterCondition(badgeId, std::move(condition));
    }
    void RegisterBadgeAdapterCondition(const std::string& badgeId, Condition condition);

    // Both throw a NotFoundError for what is not registered.
    bool GetBadgeStatusFromBadgeView(const Badge& badgeView);
    bool GetBadgeStatusFromBadgeId(const std::string& badgeId) const;

    void RefreshBadgeStatus(const Badge& badgeView);
    void RefreshBadgeStatusForAdapter(const Badge& badgeView) const;
    /// Refreshes the current screen's badges and the first one that leads to it; unless forced, only when
    /// that screen has changed.
    void CheckAllBadgeNotifyStatus(bool force = true);

private:
    void CheckAllBadgeNotifyStatusWhenScreenStatusChange() { CheckAllBadgeNotifyStatus(false); }
    void RegisParentScreen(const Badge& badgeView, std::optional<ScreenType> parent);
    void RegisterParentScreenTemp(const std::string& badgeId, std::optional<ScreenType> parent);
    bool StatusOf(const Badge& badgeView, std::set<ScreenType>& visited) const;
    void ForgetDestroyed();

    kivo::IScreenManager& screenManager_;
    kivo::SignalBus& signalBus_;

    std::unordered_map<Badge, Condition> badgeToConditionFunc_;
    /// In order of registration.
    std::vector<std::pair<Badge, ScreenType>> badgeToNextScreenType_;
    std::map<ScreenType, std::vector<Badge>> screenTypeToBadges_;
    engine::OrderedMap<std::string, Condition> badgeToConditionFuncTemp_;
    std::map<ScreenType, std::set<std::string>> screenTypeToBadgeTemp_;
    engine::OrderedMap<std::string, Condition> badgeToAdapterBadgeItem_;
    std::weak_ptr<kivo::IScreenPresenter> currentPresenter_;

    DESCRIBE(VeyraBadgeNotifySystem, (kivo::IInitializable))
};

}  // namespace veyra
