/*
 * Runs a bar of tabs that follows the screens. OnCreate fetches the services, collects the tabs,
 * marks the default one and then subscribes to the screen signals. From then on each shown or
 * closed screen decides whether the bar slides in or out, and a shown screen that has a tab also
 * selects it. Clicks and signals share OnClickBottomBarButton, so the marked tab and
 * CurrentActiveIndex change together there.
 */
#include "template/tab_bar/bottom_navigator_bar_view.h"

#include "engine/ui/ui_tweens.h"
#include "framework/audio/audio_service.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/features/game_features_setting.h"
#include "template/screens/button_experience_helper.h"

namespace veyra {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void VeyraBottomNavigatorBarView::OnClickBottomBarButton(int index) {
    // With three tabs, 0 to 2 pass, while -1 and 3 throw before anything has changed.
    if (index < 0 || index >= std::ssize(buttons_))
        throw engine::OutOfRangeError("There is no tab {}", index);
    CurrentActiveIndex = index;
    for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i]->SetActive(i == index);
    // The call that finds the flag set only marks the tab and clears the flag; later calls go on
    // to OnCLickButton.
    if (!std::exchange(isFirstTimeOpenDefaultTab_, false)) OnCLickButton(index);
}

void VeyraBottomNavigatorBarView::OnChangeFocusScreen() {
    const bool show = IsShouldShowBar();
    // Stores the new state and compares it with the old one, so the slide and the banner change
    // only when the bar really turns from hidden to shown or back.
    if (std::exchange(isShowingBar_, show) == show) return;

    engine::RectTransform& rect = engine::RectOf(*this);
    // A slide still under way is stopped first, or two of them would work on the same height.
    engine::KillTweens(&rect);
    // Unscaled, so the bar still slides while game time is slowed or paused.
    engine::Resize(rect, {0, show ? Height() : HiddenHeight()}, kSlideSeconds)
        .SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack)
        .Unscaled();
    OnChangeBarState(show);
}

void VeyraBottomNavigatorBarView::Init() {
    subscriptions_.Subscribe<kivo::ScreenShowSignal>(*signalBus_,
                                                     {this, &VeyraBottomNavigatorBarView::OnScreenShow});
    subscriptions_.Subscribe<kivo::ScreenCloseSignal>(
        *signalBus_, {this, &VeyraBottomNavigatorBarView::OnChangeFocusScreen});
    RegisterScreens();
}

void VeyraBottomNavigatorBarView::OnChangeBarState(bool isActive) {
    // When the bar is set to appear together with the banner, the banner is left alone and Height
    // makes the room. Otherwise the two take turns: the bar's coming hides the banner, and its
    // going shows it.
    if (gameFeaturesSetting_->showBottomBarWithBanner) return;
    if (isActive) {
        adService_->HideBannerAd();
    } else {
        adService_->ShowBannerAd();
    }
}

float VeyraBottomNavigatorBarView::Height() const {
    // A player who has removed the ads gets the height without a banner even if the setting allows
    // for one.
    const bool hasBanner = gameFeaturesSetting_->showBottomBarWithBanner && !adService_->IsRemovedAds();
    return hasBanner ? HasBannerHeight() : NoBannerHeight();
}

void VeyraBottomNavigatorBarView::OnCreate() {
    kivo::IDependencyContainer& container = kivo::GetCurrentContainer();
    signalBus_ = &container.Resolve<kivo::SignalBus>();
    screenManager_ = &container.Resolve<kivo::IScreenManager>();
    adService_ = &container.Resolve<VeyraAdServiceWrapper>();
    gameFeaturesSetting_ = &container.Resolve<GameFeaturesSetting>();
    auto& vibrationService = container.Resolve<IVibrationService>();
    auto& audioService = container.Resolve<kivo::IAudioService>();
    // Comes after the services are resolved, because a change of the bar's state reads the
    // settings and calls the ad service.
    OnChangeFocusScreen();

    for (auto* tab : buttonParent->Object().GetComponentsInChildren<BottomBarNavigatorTabButtonView>()) {
        // A tab that is inactive now is skipped and takes no index: of active, inactive, active,
        // the last one gets 1.
        if (!tab->Object().IsActiveInHierarchy()) continue;
        // The index is copied before the tab is added, so it equals the tab's place in buttons_.
        // The two services are captured by reference and must live as long as the tab can be
        // clicked.
        const auto press = [&, index = static_cast<int>(buttons_.size())] {
            OnClickBottomBarButton(index);
            PlayClickFeedback(*gameFeaturesSetting_, vibrationService, audioService);
        };
        buttons_.emplace_back(tab);
        tab->Init();
        tab->Button->onClick.Add({this, press});
    }
    // Needs the full list of tabs. If no active tab was found, every index is out of range and
    // this throws.
    OnClickBottomBarButton(DefaultActiveIndex());
    // Subscribing comes last, so no screen signal reaches the bar before its tabs are in place.
    Init();
}

void VeyraBottomNavigatorBarView::OnScreenShow() {
    const kivo::IScreenPresenter* screen = screenManager_->CurrentActiveScreen().Value().get();
    // The lookup is by the presenter's exact class. With no active screen, or one without a tab,
    // the selection stays and only the bar's visibility is brought up to date.
    const bool hasTab = screen && AllcurrentScreen().contains(typeid(*screen));
    if (hasTab) CurrentActiveIndex = AllcurrentScreen().at(typeid(*screen));
    OnChangeFocusScreen();
    if (hasTab) OnClickBottomBarButton(CurrentActiveIndex);
}

}  // namespace veyra
