#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/injection/lifecycle.h"
#include "framework/screens/screen_manager.h"
#include "template/currency/currency_view.h"
#include "template/inventory/inventory_signals.h"

namespace kivo {
class IAudioService;
class IGameAssets;
}  // namespace kivo

namespace veyra {

struct VeyraCurrencyBlueprint;

/// Makes gained currency burst out of where it was earned and fly to its counter, whatever the time scale.
class VeyraFlyingAnimationController final : public kivo::IInitializable, public engine::Owner {
public:
    VeyraFlyingAnimationController(kivo::IScreenManager& screenManager, kivo::IGameAssets& gameAssets,
                                   kivo::SignalBus& signalBus,
                                   const VeyraCurrencyBlueprint& currencyBlueprint,
                                   kivo::IAudioService& audioService);

    void Initialize() override;

    /// Flies copies of a template, or of the default icon, to `target`, or else to the first T on the canvas.
    /// Ends when the first icon lands, and at once if either end of the flight is missing. Plays no sounds.
    template <std::derived_from<VeyraFlyingAnimationView> T = VeyraFlyingAnimationView>
    engine::Task<> PlayAnimation(CurrencyAnimation animation,
                                 engine::Handle<engine::Transform> target = nullptr,
                                 std::string templateName = "") {
        if (!target) {
            const T* view = screenManager_.GetRootUICanvas().GetComponentInChildren<T>();
            if (view) target = view->TargetFlyingAnimation();
        }
        return Fly(std::move(animation), target, std::move(templateName));
    }

private:
    using Icons = std::vector<engine::Handle<engine::Transform>>;

    engine::Task<> OnPlayCurrencyAnimation(PlayCurrencyAnimationSignal signal);
    VeyraCurrencyView* FindCounter(const std::string& currencyId) const;
    void PlaySound(const std::string& key);

    engine::Task<> Fly(CurrencyAnimation animation, engine::Handle<engine::Transform> target,
                       std::string templateName);
    engine::Task<> SendOff(Icons icons, engine::Vec3 destination, CurrencyAnimation animation);

    kivo::IScreenManager& screenManager_;
    kivo::IGameAssets& gameAssets_;
    kivo::SignalBus& signalBus_;
    const VeyraCurrencyBlueprint& currencyBlueprint_;
    kivo::IAudioService& audioService_;

    DESCRIBE(VeyraFlyingAnimationController, (kivo::IInitializable))
};

}  // namespace veyra
