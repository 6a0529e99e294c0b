/*
 * Declares the popup shown around an interstitial, split into three parts. The view holds the
 * scene objects, the presenter fills them and pays the reward, and the helper decides when to
 * close. The presenter passes itself and its view to the helper once the view is ready, which has
 * to happen before the helper can close anything. The helper outlasts single popups, so each
 * opening renews its lifetime and each disposal ends it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/screens/base_screen_presenter.h"

namespace kivo {
struct ThirdPartiesConfig;
}

namespace veyra {

class BreakAdsPopupPresenter;
class VeyraInventoryDataController;

class BreakAdsPopupView : public kivo::BaseView {
public:
    /// Where the reward flies from.
    engine::Handle<engine::RectTransform> currencyTransform;
    // Switched off as a whole when the settings give no reward.
    engine::Handle<engine::SceneObject> goRewardCurrency;
    engine::Handle<engine::Text> txtRewardCurrencyValue;
    // {0} stands for the amount of the reward.
    std::string currencyValuePattern = "+{0}";

    DESCRIBE(BreakAdsPopupView, (kivo::BaseView), currencyTransform, goRewardCurrency, txtRewardCurrencyValue,
             currencyValuePattern)
};

/// Closes the popup when the interstitial shows or fails, or after a while. One serves every scene's popup.
class BreakAdsViewHelper : public engine::Owner {
public:
    BreakAdsViewHelper(kivo::SignalBus& signalBus, kivo::ThirdPartiesConfig& thirdPartiesConfig)
        : signalBus_(signalBus), thirdPartiesConfig_(thirdPartiesConfig) {}
    virtual ~BreakAdsViewHelper() = default;

    virtual void OnViewReady(BreakAdsPopupView& view, BreakAdsPopupPresenter& presenter);
    /// Both are safe to repeat.
    virtual engine::Task<> BindData();
    // Ends the subscriptions and the delay but leaves the helper usable: the next BindData starts
    // a new lifetime.
    virtual void Dispose() { opening_.End(); }
    // True only while the popup is fully open; false before that, after it closes, and once the
    // presenter is gone.
    bool IsViewReady() const;

protected:
    kivo::SignalBus& signalBus_;
    kivo::ThirdPartiesConfig& thirdPartiesConfig_;
    engine::Handle<BreakAdsPopupView> view_;
    // Has to be locked before each use, and the result checked.
    std::weak_ptr<kivo::IScreenPresenter> presenter_;

private:
    void Close();
    engine::Task<> CloseAfterDelay(engine::Lifetime opening);

    // Covers one opening at a time: renewed by BindData, ended by Dispose.
    engine::LifetimeSource opening_;

    DESCRIBE(BreakAdsViewHelper, ())
};

/// Tells the player that an interstitial is coming, and may pay a little for the trouble.
class BreakAdsPopupPresenter : public kivo::BasePopupPresenter<BreakAdsPopupView> {
public:
    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "BreakAdsPopupView", .IsOverlay = true};
    }

    BreakAdsPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                           BreakAdsViewHelper& viewHelper, kivo::ThirdPartiesConfig& thirdPartiesConfig,
                           VeyraInventoryDataController& inventory);

    engine::Task<> BindData() override;
    engine::Task<> CloseViewAsync() override;
    // The helper is shared and not owned, so this stops its work for the popup without destroying
    // it.
    void Dispose() override { viewHelper_.Dispose(); }

protected:
    void OnViewReady() override;
    // Called by BindData before the helper starts to listen, so the reward is filled in before
    // anything can close the popup.
    virtual void SetupUI();
    /// Once for each opening.
    virtual void RewardAfterWatchedAds();

    BreakAdsViewHelper& viewHelper_;
    kivo::ThirdPartiesConfig& thirdPartiesConfig_;
    VeyraInventoryDataController& inventory_;

    DESCRIBE(BreakAdsPopupPresenter, (BasePopupPresenter))
};

}  // namespace veyra
