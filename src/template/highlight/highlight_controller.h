#pragma once

#include "engine/assets/asset.h"
#include "engine/core/task.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "template/highlight/highlight_element.h"
#include "template/highlight/highlight_hand.h"

namespace kivo {
class IScreenManager;
class SignalBus;
}  // namespace kivo

namespace veyra {

enum class TypeConfigHand { AllAppear, AppearOneByOneWithDelay, MoveOneByOneWithDelay };

/// Dims the interface but for a few elements, and points hands at them. It lasts for the run and moves from
/// each scene's interface to the next.
class HighlightController final : public engine::Component {
public:
    using Transforms = std::vector<engine::Handle<engine::Transform>>;

    static constexpr std::string_view ROOT_UI_LOCATION = "RootUICanvas";
    static constexpr std::string_view ALL = "ALL";

    /// Covers the dimmed area.
    engine::Handle<engine::Button> btnCompleteStep;
    engine::Asset<engine::ObjectTemplate> highlightHand;

    void Construct(kivo::IScreenManager& screenManager, kivo::SignalBus& signalBus);

    /// Replaces any highlight. The path is "location|name|name...", where the location is one of the two
    /// above or a presenter's class; with any other, the top screen is searched and the location is a name
    /// too. If nothing matches, nothing is dimmed.
    ///
    /// A click on a highlighted button, or with `canClickOutside` anywhere, turns the highlight off and then
    /// calls `onButtonDown`. The task is cancelled if it is turned off before the elements have been found.
    engine::Task<> SetHighlight(std::string highlightPath, bool canClickOutside,
                                engine::Callback<> onButtonDown);
    engine::Task<> SetHighlight(const Transforms& transforms, bool canClickOutside,
                                engine::Callback<> onButtonDown);
    void TurnOffHighlight();
    void OnButtonClick() { TurnOffHighlight(); }

    /// One by one needs a delay in `seconds`, and moving also the time of a move; else it throws.
    void ConfigHand(TypeConfigHand type, const HandPose& pose, const std::vector<float>& seconds = {});

    /// The first; null when there is none.
    engine::SceneObject* GetHighlightedObject() const;

    void MoveToCurrentRootUI(engine::Transform& parent);
    void MoveToOriginParent();

private:
    engine::Task<Transforms> FindElements(engine::Lifetime highlight, std::string path);
    void Highlight(const Transforms& transforms, bool canClickOutside, engine::Callback<> onButtonDown);
    bool IsInsideAnother(const engine::Transform& element) const;

    void ShowAllHands(const HandPose& pose);
    engine::Task<> ShowHandsInTurn(engine::Lifetime highlight, HandPose pose, float delay);
    engine::Task<> MoveHandAlong(engine::Lifetime highlight, HandPose pose, float delay, float timeMove);
    engine::Handle<engine::Transform> SpawnHand(const HandPose& pose, const engine::Transform& target);

    kivo::IScreenManager* screenManager_ = nullptr;
    Transforms highlightObjects_;
    /// The inactive ones are the pool.
    std::vector<engine::Handle<HighlightHand>> hands_;
    /// Owns the search, the click subscriptions and the hands' motion.
    engine::LifetimeSource highlight_;

    DESCRIBE(HighlightController, (Component), btnCompleteStep, highlightHand)
};

}  // namespace veyra
