/*
 * Runs a win screen from opening to the next level. `BindData` shows ads, coins and the reward
 * bar; on a reward level `GrantWhenFull` then pays coins or hands over to the unlock screen. Both
 * ways out, the Next button and the unlock screen's closing, meet in `MoveOn`, which pays the
 * attempt's coins, starts the next level and closes the view. `isLeaving_` is shared by these
 * paths, so that only one of them leads out.
 */
#include "game/screens/win/reward_win_presenter.h"

#include "engine/core/console.h"
#include "engine/ui/canvas.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_constants.h"
#include "game/app/game_records.h"
#include "game/classic/map/map_catalog.h"
#include "game/screens/popups/unlock_screen.h"
#include "game/screens/shared_steps.h"
#include "services/ads/ad_screen_position.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/inventory/game_asset_util.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/sound/sound_services.h"

namespace drivlo {
namespace {

constexpr float kFillSeconds = 2;
constexpr const char* kCoin = CoinKeyConstant::DefaultSoftCurrencyID;

}  // namespace

RewardWinPresenter::RewardWinPresenter(kivo::IDependencyContainer& container, Style style)
    : VeyraWinOp2ScreenPresenter(container.Resolve<kivo::SignalBus>(), container.Resolve<kivo::ILogService>(),
                                 container.Resolve<veyra::VeyraAdServiceWrapper>(),
                                 container.Resolve<veyra::VeyraSoundServices>()),
      screenManager_(container.Resolve<kivo::IScreenManager>()),
      cache_(container.Resolve<CacheLocalData>()),
      levels_(container.Resolve<veyra::VeyraLevelDataController>()),
      style_(style),
      inventory_(container.Resolve<veyra::VeyraInventoryDataController>()),
      levelTable_(container.Resolve<veyra::VeyraLevelBlueprint>()),
      itemTable_(container.Resolve<veyra::VeyraItemBlueprint>()),
      assetUtil_(container.Resolve<veyra::GameAssetUtil>()) {}

engine::Task<> RewardWinPresenter::BindData() {
    isLeaving_ = false;
    soundServices_.PlaySoundWin();
    ShowAds();
    Win().btnX2Reward->interactable = true;
    Win().SetEarnCoin(cache_.EarnedCoin);
    Win().choiceSlider->RestartSlider();
    Win().choiceSlider->OnChoiceChanged = {this, &RewardWinPresenter::OnChoiceSliderValueChanged};
    for (const auto& firework : Win().fireworks) firework->Play();

    // The current level has already moved past the one that was won.
    const RewardRoad road(levelTable_, CountMaps());
    // If the player now stands at level 12, level 11 was won, and its map number is what the road
    // is asked about.
    const int won = road.MapNumberOf(levels_.GetCurrentLevelData()->Level - 1);
    // A stretch ends at the first reward at or after the level, so it ends at the won map just
    // when that map has a reward.
    const bool isRewardLevel = road.GetRewardSegment(won).right == won;
    const LevelReward reward = isRewardLevel
                                   ? road.ChooseReward(won, style_.shufflesRewards, inventory_, itemTable_)
                                   : LevelReward();

    auto icon = co_await LoadIcon(reward.id.value_or("Unknown"));
    // On a reward level the button stays off until `GrantWhenFull` turns it on, so that the next
    // level can't start before the reward is given.
    Win().btnNext->interactable = !isRewardLevel;
    const auto filling =
        Win().SetRewardData(std::move(icon), reward.name, road.ProgressAt(won), kFillSeconds);
    // Not awaited, so binding ends while the bar is still filling.
    if (isRewardLevel) GrantWhenFull(filling, reward);
}

void RewardWinPresenter::Dispose() {
    HideMREC();
    Win().choiceSlider->OnChoiceChanged = {};
}

void RewardWinPresenter::OnClickNext() {
    // Only the first tap goes on. The flag also makes `OnX2Reward` ignore taps while the
    // interstitial is up.
    if (std::exchange(isLeaving_, true)) return;
    adService_.ShowInterstitialAd("win_continue", {this, [this] { MoveOn(style_.nextPlacement, {}); }});
}

void RewardWinPresenter::OnX2Reward() {
    if (isLeaving_) return;
    // Stopped before the ad, because `AfterWatchAdsX2Reward` reads the choice only once the ad has
    // been watched.
    Win().choiceSlider->StopSlider();
    VeyraWinOp2ScreenPresenter::OnX2Reward();
}

void RewardWinPresenter::AfterWatchAdsX2Reward() {
    // The button's state doubles as the paid marker: a second call finds it already off and pays
    // nothing.
    if (!std::exchange(Win().btnX2Reward->interactable, false)) return;
    // An index below 0 counts as the first choice, and one past the seventh makes `at` throw. With
    // 50 coins and index 3 the multiplier is 5, so 250 are added here, and `MoveOn` still pays the
    // plain 50.
    const int multiplier = choiceSliderMultiplierValues.at(std::max(Win().choiceSlider->ChoiceIndex(), 0));
    inventory_.AddCurrency(cache_.EarnedCoin * multiplier, kCoin, style_.rewardPlacement,
                           {.startAnimationRect = Win().btnX2Reward->GetRect()});
}

void RewardWinPresenter::OnChoiceSliderValueChanged(int index) {
    Win().SetEarnCoin(cache_.EarnedCoin * choiceSliderMultiplierValues.at(index));
}

void RewardWinPresenter::ShowAds() {
    // The lift is given in canvas units but the ad is placed in pixels: a lift of 100 at a scale
    // factor of 2 becomes 200.
    const float pixelsPerUnit =
        screenManager_.GetRootUICanvas().RequireComponent<engine::Canvas>().ScaleFactor();
    adService_.ShowMREC(style_.mrec, kivo::AdScreenPosition::Centered(),
                        {0, style_.mrecLift * pixelsPerUnit});
    if (style_.showsBanner) ShowMediationBanner(adService_);
}

void RewardWinPresenter::HideMREC() {
    adService_.HideMREC(style_.mrec, kivo::AdScreenPosition::Centered());
}

engine::Task<std::shared_ptr<engine::Sprite>> RewardWinPresenter::LoadIcon(std::string rewardId) {
    try {
        co_return co_await assetUtil_.GetItemIconSprite(rewardId);
    } catch (...) {
        // A missing icon must not stop the screen from opening. The error is logged, and the null
        // sprite makes the view hide the icon.
        engine::LogException(std::current_exception());
    }
    co_return nullptr;
}

// The reward is taken by value, as `BindData` and its local copy are gone by the time the bar is
// full.
engine::Task<> RewardWinPresenter::GrantWhenFull(engine::Task<> filling, LevelReward reward) {
    co_await filling;
    // A reward without an id counts as alternative too, with an amount of 0, so `reward.id` is
    // read only when a car was chosen.
    if (reward.isAlternative) {
        inventory_.AddCurrency(reward.amount, kCoin, style_.rewardPlacement);
    } else {
        // A tap on Next while the unlock screen still loads would forfeit the car unseen.
        co_await EarnCarReward(*reward.id).Ended();
    }
    Win().btnNext->interactable = true;
}

engine::Task<> RewardWinPresenter::EarnCarReward(std::string carID) {
    // This screen steps aside only once the other is sure to come.
    const auto unlock = co_await screenManager_.GetScreen<UnlockScreenPresenter>();
    // From here Next and the multiplier button do nothing, even after `GrantWhenFull` enables Next
    // again; the callback below is the way out.
    isLeaving_ = true;
    Win().Hide();
    HideMREC();
    adService_.HideBannerAd();
    // Set before the screen opens, so that it is in place whenever the player closes it.
    unlock->OnBackWinScreen = {this, [this](const engine::Task<>& popupClosing) {
                                   OnCloseUnlockScreen();
                                   MoveOn("Unlock", popupClosing);
                               }};
    co_await screenManager_.OpenScreen<UnlockScreenPresenter>(
        std::make_shared<std::string>(std::move(carID)));
}

void RewardWinPresenter::OnCloseUnlockScreen() {
    // Brought back while the popup is closing, since `MoveOn` closes this view only after that.
    Win().Show();
    ShowAds();
}

engine::Task<> RewardWinPresenter::MoveOn(const char* placement, engine::Task<> before) {
    // Paid first: a new map forgets the attempt's coins.
    inventory_.AddCurrency(cache_.EarnedCoin, kCoin, placement);
    StartNextLevel();
    // Closed together, this screen would be the manager's new top, and be opened again.
    co_await before;
    CloseView();
}

}  // namespace drivlo
