/*
 * Runs the popup that announces an interstitial, from opening to reward. When the view is ready
 * the presenter hands it to the helper, and binding the data fills in the reward and starts
 * listening. The first ad signal or the end of a delay makes the helper ask the presenter to
 * close, and closing pays the reward. The helper's current lifetime ties the subscriptions and the
 * delay to one opening.
 */
#include "template/ads/break_ads_popup.h"

#include "engine/core/text.h"
#include "services/ads/ad_signals.h"
#include "services/ads/config/third_parties_config.h"
#include "template/inventory/inventory_data_controller.h"

namespace veyra {

void BreakAdsViewHelper::OnViewReady(BreakAdsPopupView& view, BreakAdsPopupPresenter& presenter) {
    // Replaces what the helper held for an earlier popup. The presenter is kept weakly, so the
    // helper does not keep a finished popup alive.
    view_ = view;
    presenter_ = presenter.weak_from_this();
}

engine::Task<> BreakAdsViewHelper::BindData() {
    // Drops the subscriptions and the delay of the previous opening, which could otherwise close
    // this one too early.
    const engine::Lifetime opening = opening_.Renew();
    const auto close = [this] { Close(); };
    signalBus_.Subscribe<kivo::InterstitialAdClosedSignal>({opening, close});
    signalBus_.Subscribe<kivo::InterstitialAdDisplayedFailedSignal>({opening, close});
    signalBus_.Subscribe<kivo::InterstitialAdDisplayedSignal>({opening, close});
    // Closes the popup even if no ad signal comes. It is not awaited, so binding ends at once and
    // does not hold up the opening for the whole delay.
    CloseAfterDelay(opening);
    return {};
}

bool BreakAdsViewHelper::IsViewReady() const {
    const auto presenter = presenter_.lock();
    return presenter && presenter->GetScreenStatus() == kivo::ScreenStatus::Opened;
}

void BreakAdsViewHelper::Close() {
    // A signal or the delay may arrive when the popup is already gone, so both the presenter and
    // its view are checked first.
    if (const auto presenter = presenter_.lock(); presenter && view_) presenter->CloseView();
}

engine::Task<> BreakAdsViewHelper::CloseAfterDelay(engine::Lifetime) {
    co_await engine::Delay(thirdPartiesConfig_.AdSettings.TimeDelayCloseBreakAdsPopup);
    Close();
}

BreakAdsPopupPresenter::BreakAdsPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                               BreakAdsViewHelper& viewHelper,
                                               kivo::ThirdPartiesConfig& thirdPartiesConfig,
                                               VeyraInventoryDataController& inventory)
    : BasePopupPresenter(signalBus, logger),
      viewHelper_(viewHelper),
      thirdPartiesConfig_(thirdPartiesConfig),
      inventory_(inventory) {}

void BreakAdsPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    viewHelper_.OnViewReady(View(), *this);
}

engine::Task<> BreakAdsPopupPresenter::BindData() {
    SetupUI();
    return viewHelper_.BindData();
}

engine::Task<> BreakAdsPopupPresenter::CloseViewAsync() {
    // Comes before the base class closes the popup: afterwards the status could already be Closed
    // and the reward would be lost. A popup that is closed already is not paid again.
    if (GetScreenStatus() != kivo::ScreenStatus::Closed) RewardAfterWatchedAds();
    return BasePopupPresenter::CloseViewAsync();
}

void BreakAdsPopupPresenter::SetupUI() {
    const kivo::AdSettings& settings = thirdPartiesConfig_.AdSettings;
    View().goRewardCurrency->SetActive(settings.IsBreakAdsRewardCurrency);
    if (!settings.IsBreakAdsRewardCurrency) return;
    // The amount takes the place of {0}: with the default pattern, 50 reads "+50".
    View().txtRewardCurrencyValue->text =
        engine::FormatText(View().currencyValuePattern, settings.BreakAdsRewardCurrencyAmount);
}

void BreakAdsPopupPresenter::RewardAfterWatchedAds() {
    const kivo::AdSettings& settings = thirdPartiesConfig_.AdSettings;
    if (!settings.IsBreakAdsRewardCurrency) return;
    // The reward animation starts from a transform in the view, one more reason to pay while the
    // popup is still open.
    inventory_.AddCurrency(settings.BreakAdsRewardCurrencyAmount, settings.BreakAdsRewardCurrency,
                           "break_ads", {.startAnimationRect = View().currencyTransform});
}

}  // namespace veyra
