#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/signals/subscription_bag.h"

namespace veyra {

class VeyraInventoryDataController;
struct OnFinishCurrencyAnimationSignal;

/// Something that currency icons can fly to.
class VeyraFlyingAnimationView : public engine::Component {
public:
    virtual const std::string& CurrencyKey() const = 0;
    engine::Transform& TargetFlyingAnimation() const {
        return targetFlyingAnimation_ ? *targetFlyingAnimation_ : GetTransform();
    }

private:
    engine::Handle<engine::Transform> targetFlyingAnimation_;

    DESCRIBE(VeyraFlyingAnimationView, (Component), targetFlyingAnimation_)
};

/// The counter of one currency. It counts up or down to each change once that change's icons have landed.
class VeyraCurrencyView : public VeyraFlyingAnimationView {
public:
    engine::Handle<engine::Text> currencyValueText;
    /// Where the icons land.
    engine::Handle<engine::RectTransform> CurrencyIcon;
    /// Seconds of a count.
    float animDuration = 1.5f;
    engine::Color gainColor{0, 1, 0};
    engine::Color lossColor{1, 0, 0};

    const std::string& CurrencyKey() const override { return currencyId_; }
    void SetCurrencyId(std::string id);

protected:
    void OnCreate() override;
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    void OnFinishCurrencyAnimation(const OnFinishCurrencyAnimationSignal& signal);
    void ShowValue(int value);
    /// Stops any count, and shows the balance at rest.
    void Settle();

    std::string currencyId_;
    VeyraInventoryDataController* inventory_ = nullptr;
    kivo::SubscriptionBag subscriptions_;
    engine::LifetimeSource counting_;
    engine::Color defaultColor_;

    DESCRIBE(VeyraCurrencyView, (VeyraFlyingAnimationView), currencyValueText, currencyId_, animDuration,
             CurrencyIcon, gainColor, lossColor)
};

}  // namespace veyra
