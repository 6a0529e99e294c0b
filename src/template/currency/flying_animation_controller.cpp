/*
 * Plays the flight of currency icons from where they were earned to their counter. A play signal
 * leads to a visible counter, then Fly loads the icon template, bursts copies out of the start
 * rectangle and hands them to SendOff, which launches them one by one. Fly ends at about the first
 * landing, and the finish signal then lets the counter start while later icons are still in the
 * air. Delays and tweens use unscaled time, so a paused game does not hold them up.
 */
#include "template/currency/flying_animation_controller.h"

#include "engine/animation/transform_tweens.h"
#include "framework/assets/game_assets.h"
#include "framework/audio/audio_service.h"
#include "framework/pool/object_pool_manager.h"
#include "template/chance/veyra_extension.h"
#include "template/tables/currency_blueprint.h"

namespace veyra {
namespace {

using engine::TimeBase;
using engine::Vec3;

constexpr const char* kDefaultIcon = "VeyraFlyingAnimationItem";

constexpr float FlyPunchTime = 0.5f;
constexpr float DelayFlyTargetTimePerItem = 0.08f;
constexpr int FlyPunchVibrator = 2;
constexpr float FlyElasticPositionScale = 0.5f;

/// An icon somewhere in the start rectangle, swinging away from the middle of the screen and back.
engine::Transform& Burst(const kivo::PoolTemplate& original, engine::Transform& overlay,
                         const CurrencyAnimation& animation) {
    const engine::Rect area = animation.startAnimationRect->WorldRect();
    const float depth = overlay.Position().z;
    const Vec3 point = VeyraExtension::RandomPointInBounds({Vec3(area.min, depth), Vec3(area.max, depth)});

    engine::Transform& icon =
        kivo::ObjectPoolManager::Instance().Spawn(original, {.parent = overlay})->GetTransform();
    // Icons come from a pool and may still carry the rotation and scale of an earlier use.
    icon.SetLocalEulerAngles({});
    icon.SetLocalScale(Vec3(1));
    icon.SetPosition(point);

    // The swing is the offset from the world origin times the factor: a point at (2, 1) with a
    // factor of 0.5 swings by (1, 0.5).
    const Vec3 swing = Vec3(point.x, point.y, 0) * animation.flyPunchPositionAnimFactor;
    // The punch takes an offset in the overlay's local space, so the world end point is converted
    // first and the icon's local position subtracted.
    engine::PunchPosition(icon, overlay.InverseTransformPoint(point + swing) - icon.LocalPosition(),
                          FlyPunchTime, {FlyPunchVibrator, FlyElasticPositionScale})
        .Unscaled();
    return icon;
}

}  // namespace

VeyraFlyingAnimationController::VeyraFlyingAnimationController(
    kivo::IScreenManager& screenManager, kivo::IGameAssets& gameAssets, kivo::SignalBus& signalBus,
    const VeyraCurrencyBlueprint& currencyBlueprint, kivo::IAudioService& audioService)
    : screenManager_(screenManager),
      gameAssets_(gameAssets),
      signalBus_(signalBus),
      currencyBlueprint_(currencyBlueprint),
      audioService_(audioService) {}

void VeyraFlyingAnimationController::Initialize() {
    signalBus_.Subscribe<PlayCurrencyAnimationSignal>(
        {this, &VeyraFlyingAnimationController::OnPlayCurrencyAnimation});
}

engine::Task<> VeyraFlyingAnimationController::OnPlayCurrencyAnimation(PlayCurrencyAnimationSignal signal) {
    const std::string& icon = currencyBlueprint_[signal.currecyId].FlyingObject;
    const VeyraCurrencyView* counter = FindCounter(signal.currecyId);
    // Without an active counter for this currency nothing is played and no finish signal is fired.
    if (!counter) co_return;

    PlaySound(signal.claimSoundKey);
    CurrencyAnimation animation = signal;
    // Wraps the caller's callback to add the landing sound. The signal is captured by value
    // because later icons land after this coroutine has finished.
    animation.onCompleteEachItem = {this, [this, signal] {
                                        signal.onCompleteEachItem();
                                        PlaySound(signal.flyCompleteSoundKey);
                                    }};
    // The balance has changed already, so the counters are told even if the icons could not fly.
    co_await Fly(animation, counter->CurrencyIcon, icon).Ended();
    signalBus_.Fire(OnFinishCurrencyAnimationSignal{signal.currecyId, signal.amount, signal.currencyWithCap});
}

VeyraCurrencyView* VeyraFlyingAnimationController::FindCounter(const std::string& currencyId) const {
    const engine::SceneObject& canvas = screenManager_.GetRootUICanvas().Object();
    for (VeyraCurrencyView* counter : canvas.GetComponentsInChildren<VeyraCurrencyView>()) {
        // Counters on hidden screens are passed over; of several that match, the first one found
        // is used.
        if (counter->Object().IsActiveInHierarchy() && counter->CurrencyKey() == currencyId) return counter;
    }
    return nullptr;
}

// An empty key means that no sound was asked for.
void VeyraFlyingAnimationController::PlaySound(const std::string& key) {
    if (!key.empty()) audioService_.PlaySound(key);
}

// The arguments are taken by value so that they live in the coroutine's frame across its waits.
engine::Task<> VeyraFlyingAnimationController::Fly(CurrencyAnimation animation,
                                                   engine::Handle<engine::Transform> target,
                                                   std::string templateName) {
    if (!target || !animation.startAnimationRect) co_return;
    // Read once, before the load, so the icons fly to where the target was then and do not follow
    // it if it moves.
    const Vec3 destination = target->Position();
    const int count = engine::GameRandom().Range(animation.minAnimAmount, animation.maxAnimAmount);

    const auto original = co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(
        templateName.empty() ? kDefaultIcon : templateName);
    // Checked again because the start rectangle may have been destroyed while the template was
    // loading.
    if (!animation.startAnimationRect) co_return;

    Icons icons;
    for (int i = 0; i < count; ++i)
        icons.emplace_back(Burst(original, screenManager_.CurrentOverlayRoot(), animation));
    // Half the punch time, 0.25 seconds, so the first icons leave while the swing is still going
    // on.
    co_await engine::Delay(FlyPunchTime / 2, TimeBase::Unscaled);
    // Not awaited: the launches go on by themselves while this coroutine times the first landing.
    SendOff(std::move(icons), destination, animation);
    // The first icon leaves after one delay and then flies for timeAnimAnim. With 0.5 seconds and
    // five icons, landings come 0.58, 0.66, 0.74, 0.82 and 0.90 seconds after the send-off, and
    // this wait ends at 0.58.
    co_await engine::Delay(DelayFlyTargetTimePerItem + animation.timeAnimAnim, TimeBase::Unscaled);
}

engine::Task<> VeyraFlyingAnimationController::SendOff(Icons icons, Vec3 destination,
                                                       CurrencyAnimation animation) {
    for (const auto& icon : icons) {
        // The delay precedes the check, so an icon that is gone still uses up its turn and the
        // others keep their timing.
        co_await engine::Delay(DelayFlyTargetTimePerItem, TimeBase::Unscaled);
        // The icons go with their scene.
        if (!icon) continue;
        // Captures copies, since the landing happens after this loop step, and perhaps the whole
        // coroutine, is over. The icon goes back to the pool before the callback runs.
        const auto land = [icon, onLanded = animation.onCompleteEachItem] {
            kivo::ObjectPoolManager::Instance().Recycle(*icon);
            onLanded();
        };
        // Ends what is left of the punch, which would otherwise compete with the move for the
        // icon's position.
        engine::KillTweens(icon.GetLifetime());
        engine::Move(icon, destination, animation.timeAnimAnim)
            .SetEase(engine::Ease::InBack)
            .Unscaled()
            .OnComplete({this, land});
    }
}

}  // namespace veyra
