/*
 * Works out which badges are lit and switches their objects on or off. A badge is lit by its own
 * condition or, if it leads to a screen, by any lit badge of that screen, followed recursively.
 * Conditions are kept in three maps: by view, by id for views that do not exist yet, and by id for
 * list items. Screen signals trigger a refresh of the current screen, and destroyed views are
 * purged before a view's status is worked out.
 */
#include "template/badges/badge_notify_system.h"

#include <algorithm>

#include "framework/screens/screen_manager.h"

namespace veyra {
namespace {

using Lead = std::pair<VeyraBadgeNotifySystem::Badge, VeyraBadgeNotifySystem::ScreenType>;

[[noreturn]] void RefuseSecond(const std::string& badgeId) {
    throw engine::ArgumentError("The badge '{}' is registered already", badgeId);
}

}  // namespace

void VeyraBadgeNotifySystem::Initialize() {
    // All three signals share one unforced check, so a signal that leaves the same screen current
    // refreshes nothing.
    constexpr auto kCheck = &VeyraBadgeNotifySystem::CheckAllBadgeNotifyStatusWhenScreenStatusChange;
    signalBus_.Subscribe<kivo::ScreenShowSignal>({this, kCheck});
    signalBus_.Subscribe<kivo::ScreenCloseSignal>({this, kCheck});
    signalBus_.Subscribe<kivo::PopupHiddenSignal>({this, kCheck});
}

void VeyraBadgeNotifySystem::RegisterBadgeNextScreenType(const Badge& badgeView,
                                                         std::optional<ScreenType> parent,
                                                         ScreenType nextScreenType) {
    // Checked before anything is stored, so a refused registration leaves the screen's list as it
    // was.
    if (std::ranges::count(badgeToNextScreenType_, badgeView, &Lead::first) > 0)
        RefuseSecond(badgeView->badgeId);
    RegisParentScreen(badgeView, parent);
    badgeToNextScreenType_.emplace_back(badgeView, nextScreenType);
}

void VeyraBadgeNotifySystem::RegisterBadgeCondition(const Badge& badgeView,
                                                    const kivo::IScreenPresenter& parent,
                                                    Condition condition) {
    if (!badgeToConditionFunc_.try_emplace(badgeView, std::move(condition)).second)
        RefuseSecond(badgeView->badgeId);
    RegisParentScreen(badgeView, typeid(parent));
    // The live view now answers for this id, so the condition registered in advance is no longer
    // needed.
    badgeToConditionFuncTemp_.erase(badgeView->badgeId);
}

void VeyraBadgeNotifySystem::RegisterBadgeConditionTemp(std::optional<ScreenType> parent, Condition condition,
                                                        const std::string& badgeId) {
    // The id alone is the key, so an id used for one screen is refused for another as well.
    if (!badgeToConditionFuncTemp_.try_emplace(badgeId, std::move(condition)).second) RefuseSecond(badgeId);
    RegisterParentScreenTemp(badgeId, parent);
}

void VeyraBadgeNotifySystem::RegisterBadgeAdapterCondition(const std::string& badgeId, Condition condition) {
    // A repeated id is ignored instead of refused, which lets list items register again each time
    // they are bound.
    badgeToAdapterBadgeItem_.try_emplace(badgeId, std::move(condition));
}

bool VeyraBadgeNotifySystem::GetBadgeStatusFromBadgeView(const Badge& badgeView) {
    ForgetDestroyed();
    std::set<ScreenType> visited;
    return StatusOf(badgeView, visited);
}

bool VeyraBadgeNotifySystem::GetBadgeStatusFromBadgeId(const std::string& badgeId) const {
    // A condition registered in advance wins over a list item's condition with the same id.
    const auto& conditions =
        badgeToConditionFuncTemp_.contains(badgeId) ? badgeToConditionFuncTemp_ : badgeToAdapterBadgeItem_;
    return conditions.at(badgeId)();
}

void VeyraBadgeNotifySystem::RefreshBadgeStatus(const Badge& badgeView) {
    badgeView->badge->SetActive(GetBadgeStatusFromBadgeView(badgeView));
}

void VeyraBadgeNotifySystem::RefreshBadgeStatusForAdapter(const Badge& badgeView) const {
    badgeView->badge->SetActive(GetBadgeStatusFromBadgeId(badgeView->badgeId));
}

void VeyraBadgeNotifySystem::CheckAllBadgeNotifyStatus(bool force) {
    const kivo::ScreenPresenterPtr current = screenManager_.CurrentActiveScreen().Value();
    if (!force && current == currentPresenter_.lock()) return;
    // Stored even when no screen is current, so that a screen which closes and then returns counts
    // as changed. The pointer is weak and does not keep a closed screen alive.
    currentPresenter_ = current;
    if (!current) return;

    ForgetDestroyed();
    const kivo::IScreenPresenter& presenter = *current;
    // The run-time class, matched exactly: a badge registered for a base class of this screen is
    // not found.
    const ScreenType screen = typeid(presenter);
    // A copy is needed, because each RefreshBadgeStatus purges destroyed views and may erase from
    // the stored list during the loop.
    std::vector<Badge> badges;
    const auto lead = std::ranges::find(badgeToNextScreenType_, screen, &Lead::second);
    if (lead != badgeToNextScreenType_.end()) badges.push_back(lead->first);
    if (screenTypeToBadges_.contains(screen))
        std::ranges::copy(screenTypeToBadges_.at(screen), std::back_inserter(badges));
    for (const Badge& badge : badges) RefreshBadgeStatus(badge);
}

void VeyraBadgeNotifySystem::RegisParentScreen(const Badge& badgeView, std::optional<ScreenType> parent) {
    // A badge without a parent belongs to no screen's list, but its status can still be asked for
    // directly.
    if (!parent) return;
    std::vector<Badge>& badges = screenTypeToBadges_[*parent];
    if (std::ranges::count(badges, badgeView) == 0) badges.push_back(badgeView);
    // Drops all ids registered in advance for this screen, not just this badge's. From here on the
    // screen is judged by its views.
    screenTypeToBadgeTemp_.erase(*parent);
}

void VeyraBadgeNotifySystem::RegisterParentScreenTemp(const std::string& badgeId,
                                                      std::optional<ScreenType> parent) {
    if (parent) screenTypeToBadgeTemp_[*parent].insert(badgeId);
}

bool VeyraBadgeNotifySystem::StatusOf(const Badge& badgeView, std::set<ScreenType>& visited) const {
    // A view's own condition comes first, even if the view is also registered as leading to a
    // screen.
    if (badgeToConditionFunc_.contains(badgeView)) return badgeToConditionFunc_.at(badgeView)();

    const auto lead = std::ranges::find(badgeToNextScreenType_, badgeView, &Lead::first);
    if (lead == badgeToNextScreenType_.end())
        throw engine::NotFoundError("The badge '{}' is not registered", badgeView->badgeId);
    const ScreenType next = lead->second;
    // Screens may lead to each other.
    if (!visited.insert(next).second) return false;

    if (screenTypeToBadges_.contains(next)) {
        return std::ranges::any_of(screenTypeToBadges_.at(next),
                                   [&](const Badge& badge) { return StatusOf(badge, visited); });
    }
    // Reached only while the screen has no live views, such as before it is first opened.
    return screenTypeToBadgeTemp_.contains(next) &&
           std::ranges::any_of(screenTypeToBadgeTemp_.at(next),
                               [this](const std::string& id) { return GetBadgeStatusFromBadgeId(id); });
}

void VeyraBadgeNotifySystem::ForgetDestroyed() {
    const auto isOfDestroyed = [](const auto& entry) { return !entry.first; };
    std::erase_if(badgeToConditionFunc_, isOfDestroyed);
    std::erase_if(badgeToNextScreenType_, isOfDestroyed);
    for (auto& [screen, badges] : screenTypeToBadges_) std::erase_if(badges, std::logical_not());
    // Empty lists have to go: StatusOf takes an entry to mean live badges and would otherwise
    // never look at the ids registered in advance.
    std::erase_if(screenTypeToBadges_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace veyra
