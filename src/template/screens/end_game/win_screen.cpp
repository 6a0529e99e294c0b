/*
 * Fills the win screen from its model and moves the item's state forward. `BindData` starts the
 * unlock progress, the sound and the glow, then waits only for the stars. The progress runs beside
 * it as a task of its own, and writes to the inventory at its end. `Dispose` stops the glow, which
 * would otherwise turn without end.
 */
#include "template/screens/end_game/win_screen.h"

#include "engine/animation/transform_tweens.h"
#include "engine/core/text.h"
#include "framework/assets/game_assets.h"
#include "framework/screens/screen_manager.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/sound/sound_services.h"
#include "template/tables/item_blueprint.h"

namespace veyra {
namespace {

constexpr float kProgressSeconds = 0.5f;
constexpr float kGlowTurnSeconds = 5;

}  // namespace

VeyraWinScreenPresenter::VeyraWinScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                                 kivo::IScreenManager& screenManager,
                                                 kivo::IGameAssets& gameAssets,
                                                 VeyraInventoryDataController& inventoryDataController,
                                                 VeyraSoundServices& soundServices,
                                                 VeyraAdServiceWrapper& adService)
    : VeyraBaseScreenPresenter(signalBus, logger),
      screenManager_(screenManager),
      gameAssets_(gameAssets),
      inventoryDataController_(inventoryDataController),
      soundServices_(soundServices),
      adService_(adService) {}

engine::Task<> VeyraWinScreenPresenter::BindData(std::shared_ptr<VeyraWinScreenModel> model) {
    const VeyraWinScreenView& view = View();
    view.btnAds->BindData(AdPlacement());
    // Not awaited, so the stars do not wait for the progress or for its picture to load.
    ShowUnlockProgress(*model);
    soundServices_.PlaySoundWin();
    if (view.useLightGlow) {
        // A second binding would otherwise leave the earlier spin running on the same image.
        tweenSpin_.Kill();
        // The yoyo loop turns the glow once round in five seconds, then back again, at an even
        // speed.
        tweenSpin_ = engine::RotateBy(view.imgLightGlow->GetTransform(), {0, 0, -360}, kGlowTurnSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(engine::kForever, engine::LoopKind::Yoyo);
    }
    // Comes last because it suspends: the sound and the glow have started by then, and the task
    // ends with the stars.
    if (view.useStarRate) co_await view.starRateView->SetStarRate(model->StarRate);
}

void VeyraWinScreenPresenter::Dispose() {
    VeyraBaseScreenPresenter::Dispose();
    // `btnAds` is required in a view, but the view itself may be absent here.
    if (HasView()) View().btnAds->Dispose();
    tweenSpin_.Kill();
}

void VeyraWinScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    const VeyraWinScreenView& view = View();
    if (view.btnHome) view.btnHome->onClick.Add({this, &VeyraWinScreenPresenter::OnClickHome});
    if (view.btnReplay) view.btnReplay->onClick.Add({this, &VeyraWinScreenPresenter::OnClickReplay});
    if (view.btnNext) view.btnNext->onClick.Add({this, &VeyraWinScreenPresenter::OnClickNext});
    view.btnAds->OnViewReady(adService_);
    view.btnAds->onClick.Add({this, &VeyraWinScreenPresenter::OnClickAds});
}

void VeyraWinScreenPresenter::OnClickAds() {
    // The empty callback means that watching the ad gives nothing by default; a subclass that
    // grants a reward overrides this method.
    adService_.ShowRewardedAd(AdPlacement(), {});
}

void VeyraWinScreenPresenter::OnItemUnlock() {
    inventoryDataController_.UpdateStatusItemData(model_->ItemId, Status::Owned);
}

// Takes the model by value, so the coroutine has its own copy across its waits, whatever happens
// to the caller's.
engine::Task<> VeyraWinScreenPresenter::ShowUnlockProgress(VeyraWinScreenModel model) {
    const engine::Handle<VeyraWinScreenView> view = View();
    engine::Tween lastToEnd;
    // Draws the old value at once, then runs to the new one. Each call overwrites `lastToEnd`,
    // which so holds the sweep started last, and as all last equally long, that is the one to wait
    // for.
    const auto sweep = [&](auto show) {
        show(model.ItemUnlockLastValue);
        lastToEnd = engine::TweenValue(view.GetLifetime(), model.ItemUnlockLastValue,
                                       model.ItemUnlockNewValue, kProgressSeconds, show)
                        .SetEase(engine::Ease::Linear);
    };

    if (view->useItemUnlockProgressText) {
        // Going from 0.4 to 0.7, the text starts at "40%" and ends at "70%".
        sweep([view](float value) {
            view->txtItemUnlockProgress->text = engine::FormatText("{0:N0}%", value * 100);
        });
    }
    if (view->useItemUnlockProgressImage) {
        const auto item = inventoryDataController_.GetItemData(model.ItemId);
        // The sweep below starts only once the picture is there, and so does the slider's; the
        // text is already running.
        const auto sprite =
            co_await gameAssets_.LoadAssetAsync<engine::Sprite>(item->ItemBlueprintRecord->ImageAddress);
        view->imgItemUnlockProgress->sprite = sprite;
        // The same picture lies behind, so the part not yet filled shows as well.
        view->imgItemUnlockProgressBackground->sprite = sprite;
        sweep([view](float value) { view->imgItemUnlockProgress->fillAmount = value; });
    }
    if (view->useItemUnlockProgressSlider)
        sweep([view](float value) { view->sliderItemUnlockProgress->SetValue(value); });

    // A value of 1 is a full bar. The item is handed over only after the last sweep, so the
    // inventory does not run ahead of what the player sees.
    if (model.ItemUnlockNewValue >= 1) {
        co_await lastToEnd;
        OnItemUnlock();
    } else if (const auto item = inventoryDataController_.TryGetItemData(model.ItemId);
               !item || item->CurrentStatus != Status::Owned) {
        inventoryDataController_.UpdateStatusItemData(model.ItemId, Status::InProgress);
    }
}

void VeyraWinScreenPresenter::OpenHome() {
    screenManager_.OpenScreen<VeyraHomeSimpleScreenPresenter>();
}

}  // namespace veyra
