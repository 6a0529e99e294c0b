/*
 * Shows one currency's balance and animates its changes. A finish signal for the matching id
 * starts a coloured count with a pulsing icon, and Settle ends it by showing the inventory's
 * balance at rest. Both tweens of a count share the lifetime in counting_, so they are stopped
 * together.
 */
#include "template/currency/currency_view.h"

#include "engine/animation/transform_tweens.h"
#include "framework/injection/dependency_container.h"
#include "template/inventory/inventory_data_controller.h"

namespace veyra {
namespace {

constexpr float kPulseScale = 1.2f;
/// Out and back, twice.
constexpr int kPulseHalves = 4;

}  // namespace

void VeyraCurrencyView::SetCurrencyId(std::string id) {
    currencyId_ = std::move(id);
    // Before OnCreate there is no inventory to read; the id is just stored, and OnCreate settles
    // with it.
    if (inventory_) Settle();
}

void VeyraCurrencyView::OnCreate() {
    kivo::IDependencyContainer& container = kivo::GetCurrentContainer();
    inventory_ = &container.Resolve<VeyraInventoryDataController>();
    subscriptions_.Subscribe<OnFinishCurrencyAnimationSignal>(
        container.Resolve<kivo::SignalBus>(), {this, &VeyraCurrencyView::OnFinishCurrencyAnimation});
    // Taken before any count can tint the text, as Settle restores this colour.
    defaultColor_ = currencyValueText->color;
    Settle();
}

void VeyraCurrencyView::OnFinishCurrencyAnimation(const OnFinishCurrencyAnimationSignal& signal) {
    if (signal.Id != currencyId_) return;
    const engine::Lifetime counting = counting_.Renew();

    // A count that was cut short may have left the icon enlarged, and the new pulse must start
    // from 1.
    CurrencyIcon->SetLocalScale(engine::Vec3(1));
    // Four halves share the count's duration: 1.5 / 4 = 0.375 seconds each, so the pulse and the
    // count end together.
    engine::Scale(CurrencyIcon, kPulseScale, animDuration / kPulseHalves)
        .SetLoops(kPulseHalves, engine::LoopKind::Yoyo)
        .OwnedBy(counting)
        .Unscaled();

    currencyValueText->color = signal.Amount < 0 ? lossColor : gainColor;
    // The start is worked back from the signal. A final value of 120 with an amount of 20 counts
    // from 100 up; 70 with -30 counts from 100 down.
    engine::TweenValue(this, signal.FinalValue - signal.Amount, signal.FinalValue, animDuration,
                       [this](int value) { ShowValue(value); })
        .OwnedBy(counting)
        .Unscaled()
        .OnComplete({this, &VeyraCurrencyView::Settle});
}

void VeyraCurrencyView::ShowValue(int value) {
    currencyValueText->text = std::to_string(value);
}

void VeyraCurrencyView::Settle() {
    counting_.End();
    // Reads the inventory, not the signal's final value, so changes made during the count show up
    // here.
    ShowValue(inventory_->GetCurrencyValue(currencyId_));
    currencyValueText->color = defaultColor_;
    CurrencyIcon->SetLocalScale(engine::Vec3(1));
}

}  // namespace veyra
