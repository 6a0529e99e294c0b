#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "framework/signals/subscription_bag.h"
#include "template/tab_bar/tab_button_view.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {

class VeyraAdServiceWrapper;
struct GameFeaturesSetting;

/// A bar of tabs that follows the current screen, slides in and out, and takes turns with the banner. The
/// game's subclass says which screens have tabs and opens them. `VeyraBottomBar` is a view for it.
class VeyraBottomNavigatorBarView : public engine::Component {
public:
    engine::Handle<engine::Transform> buttonParent;
    int CurrentActiveIndex = -1;

    bool IsShowingBar() const { return isShowingBar_; }
    /// Selects the tab and opens its screen.
    void OnClickBottomBarButton(int index);
    /// Slides in or out, as the current screen asks.
    void OnChangeFocusScreen();

protected:
    /// From the run-time class of a screen's presenter to its tab.
    using ScreenTabs = std::map<std::type_index, int>;

    /// Fills `allcurrentScreen_`.
    virtual void RegisterScreens() = 0;
    /// Opens the tab's screen. It also runs when that screen has just been shown.
    virtual void OnCLickButton(int index) = 0;
    /// Selected at first, without its screen being opened.
    virtual int DefaultActiveIndex() const = 0;
    virtual bool IsShouldShowBar() const = 0;

    virtual const ScreenTabs& AllcurrentScreen() const { return allcurrentScreen_; }
    virtual void Init();
    virtual void OnChangeBarState(bool isActive);
    virtual float HasBannerHeight() const { return 480; }
    virtual float NoBannerHeight() const { return 250; }
    virtual float HiddenHeight() const { return -200; }
    float Height() const;

    void OnCreate() override;
    void OnDestroy() override { subscriptions_.Clear(); }

    kivo::SignalBus* signalBus_ = nullptr;
    kivo::IScreenManager* screenManager_ = nullptr;
    VeyraAdServiceWrapper* adService_ = nullptr;
    const GameFeaturesSetting* gameFeaturesSetting_ = nullptr;
    std::vector<engine::Handle<BottomBarNavigatorTabButtonView>> buttons_;
    ScreenTabs allcurrentScreen_;

private:
    void OnScreenShow();

    kivo::SubscriptionBag subscriptions_;
    bool isShowingBar_ = true;
    bool isFirstTimeOpenDefaultTab_ = true;

    DESCRIBE(VeyraBottomNavigatorBarView, (Component), buttonParent)
};

}  // namespace veyra
