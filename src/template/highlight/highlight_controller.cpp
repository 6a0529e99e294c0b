/*
 * Lifts chosen UI elements above a dimmed screen, waits for a click on them, and can point hands
 * at them. A highlight starts by turning off the previous one, then finds its elements by path or
 * takes them as given, sets them up and subscribes to their buttons. The lifetime in highlight_
 * ties together the clicks, hand movements and position callbacks of one highlight, and renewing
 * it ends them. ConfigHand works on the elements highlighted at that moment, so it has to come
 * after they have been set. Around a scene change the controller leaves the canvas and later joins
 * the new one.
 */
#include "template/highlight/highlight_controller.h"

#include <algorithm>

#include "engine/animation/transform_tweens.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/recycling_view.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "template/screens/screens_by_name.h"

namespace veyra {
namespace {

using engine::Handle;
using engine::Task;
using engine::Transform;
using Elements = std::vector<HighlightElement*>;

// A null screen, or one whose view is gone, yields an empty list.
Elements ElementsOf(const kivo::ScreenPresenterPtr& screen) {
    const Handle<Transform> view = screen ? screen->CurrentTransform() : nullptr;
    return view ? view->Object().GetComponentsInChildren<HighlightElement>() : Elements();
}

bool IsFullyInside(const engine::Rect& inner, const engine::Rect& outer) {
    // A list's rows are exactly as broad as its mask, so touching the edge has to count as inside.
    constexpr float kTolerance = 1e-3f;
    const engine::Rect room{outer.min - kTolerance, outer.max + kTolerance};
    return room.Contains(inner.min) && room.Contains(inner.max);
}

// Moves the list in steps of 0.01 until the element lies inside the mask. An element larger than
// the mask never does, so the number of steps is capped. Without a list above the element nothing
// happens.
void ScrollIntoView(const Transform& element) {
    constexpr int kMostSteps = 1000;
    constexpr double kStep = 0.01;
    auto* list = element.GetComponentInParent<engine::RecyclingView>();
    if (!list) return;
    const engine::Rect mask = element.GetComponentInParent<engine::Mask>()->GetRect().WorldRect();
    for (int i = 0; i < kMostSteps && !IsFullyInside(engine::RectOf(element).WorldRect(), mask); ++i) {
        list->SetNormalizedPosition(list->NormalizedPosition() - kStep);
    }
}

}  // namespace

void HighlightController::Construct(kivo::IScreenManager& screenManager, kivo::SignalBus& signalBus) {
    screenManager_ = &screenManager;
    MoveToOriginParent();
    signalBus.Subscribe<kivo::StartLoadingNewSceneSignal>({this, &HighlightController::MoveToOriginParent});
    signalBus.Subscribe<kivo::FinishLoadingNewSceneSignal>(
        {this, [this] {
             const auto* root = engine::GetWorld().FindComponent<kivo::RootUICanvas>();
             if (root) MoveToCurrentRootUI(root->RootUIOverlayTransform());
         }});
}

void HighlightController::MoveToCurrentRootUI(Transform& parent) {
    GetTransform().SetParent(&parent, engine::Keep::Local);
    // Last among its siblings, so that it is drawn over them.
    GetTransform().SetAsLastSibling();
}

// The click subscriptions stay: the highlighted button may be what started the scene change, and its click
// has yet to be reported.
void HighlightController::MoveToOriginParent() {
    Object().SetActive(false);
    // Leaves the outgoing scene's canvas, so as not to be destroyed along with it.
    GetTransform().SetParent(nullptr, engine::Keep::Local);
    engine::KeepAcrossScenes(Object());
}

Task<> HighlightController::SetHighlight(std::string highlightPath, bool canClickOutside,
                                         engine::Callback<> onButtonDown) {
    TurnOffHighlight();
    // The lifetime is taken after TurnOffHighlight has renewed it, so the search gets the new
    // highlight's and not the one just ended.
    const Transforms found = co_await FindElements(highlight_.Get(), std::move(highlightPath));
    Highlight(found, canClickOutside, std::move(onButtonDown));
}

Task<> HighlightController::SetHighlight(const Transforms& transforms, bool canClickOutside,
                                         engine::Callback<> onButtonDown) {
    TurnOffHighlight();
    Highlight(transforms, canClickOutside, std::move(onButtonDown));
    return {};
}

void HighlightController::TurnOffHighlight() {
    Object().SetActive(false);
    highlight_.Renew();
    // The member is emptied before the first Despawn runs, so code reached from there already sees
    // no highlight. Elements destroyed in the meantime are skipped.
    for (const Handle<Transform>& transform : std::exchange(highlightObjects_, {})) {
        if (auto* element = transform ? transform->GetComponent<HighlightElement>() : nullptr)
            element->Despawn();
    }
    // Hands are hidden rather than destroyed; SpawnHand takes them up again.
    for (const auto& hand : hands_) hand->Object().SetActive(false);
}

engine::SceneObject* HighlightController::GetHighlightedObject() const {
    if (highlightObjects_.empty() || !highlightObjects_.front()) return nullptr;
    return &highlightObjects_.front()->Object();
}

// Splits the path at '|' into a location and element names: "Home|Play|Shop" looks for Play and
// Shop on the screen Home, if there is a presenter of that name. Names without a match are left
// out, so the result may be shorter than the path or empty.
Task<HighlightController::Transforms> HighlightController::FindElements(engine::Lifetime, std::string path) {
    std::vector<std::string> names = engine::Split(path, '|');
    const std::string location = names.front();
    names.erase(names.begin());

    kivo::ScreenPresenterPtr screen;
    if (const engine::Type* type = FindPresenterType(location))
        screen = co_await screenManager_->GetScreen(*type);

    Elements candidates;
    if (location == ROOT_UI_LOCATION) {
        candidates = screenManager_->GetRootUICanvas().Object().GetComponentsInChildren<HighlightElement>();
    } else if (location == ALL) {
        candidates = engine::GetWorld().FindComponents<HighlightElement>();
    } else if (screen) {
        candidates = ElementsOf(screen);
    } else {
        // The first part was no location, so it is an element name on the current screen. It goes
        // to the end: "Play|Shop" is looked up as Shop, then Play.
        names.push_back(location);
        candidates = ElementsOf(screenManager_->CurrentActiveScreen().Value());
    }

    Transforms found;
    for (const std::string& name : names) {
        // Takes the first running element of that name; further ones with the same name are
        // ignored.
        const auto match = std::ranges::find_if(candidates, [&](const HighlightElement* element) {
            return element->IsRunning() && element->Object().name == name;
        });
        if (match != candidates.end()) found.emplace_back((*match)->GetTransform());
    }
    co_return found;
}

void HighlightController::Highlight(const Transforms& transforms, bool canClickOutside,
                                    engine::Callback<> onButtonDown) {
    for (const Handle<Transform>& transform : transforms) {
        // Drops dead handles and duplicates, so that no element is set up or subscribed to twice.
        if (transform && std::ranges::count(highlightObjects_, transform) == 0)
            highlightObjects_.push_back(transform);
    }
    // With nothing to highlight the screen stays undimmed and onButtonDown is not called.
    if (highlightObjects_.empty()) return;

    // Lifted first: in a project without the layer, nothing is dimmed.
    try {
        for (const Handle<Transform>& element : highlightObjects_) {
            // An element inside another highlighted one is lifted along with it.
            if (!IsInsideAnother(*element)) element->RequireComponent<HighlightElement>().Setup();
        }
    } catch (...) {
        // Undoes the elements already set up before the error goes on to the caller.
        TurnOffHighlight();
        throw;
    }
    MoveToCurrentRootUI(screenManager_->CurrentOverlayRoot());
    Object().SetActive(true);

    const engine::Callback<> onClick(highlight_.Get(), [this, onButtonDown] {
        // Turned off before the callback runs, so a highlight that the callback starts is not
        // removed again.
        TurnOffHighlight();
        onButtonDown();
    });
    // Climbs from the first element to its outermost highlighted ancestor: for a label and the
    // button around it, the button is what gets scrolled into view.
    const Transform* outermost = highlightObjects_.front().Get();
    for (const Handle<Transform>& element : highlightObjects_) {
        // The outer element's search for buttons covers this one too; going on would subscribe its
        // buttons twice.
        if (IsInsideAnother(*element)) continue;
        if (outermost->IsChildOf(*element)) outermost = element.Get();
        for (engine::Button* button : element->Object().GetComponentsInChildren<engine::Button>()) {
            if (button->Object().IsActiveInHierarchy()) button->onClick.Add(onClick);
        }
    }
    btnCompleteStep->Object().SetActive(canClickOutside);
    if (canClickOutside) btnCompleteStep->onClick.Add(onClick);
    ScrollIntoView(*outermost);
}

bool HighlightController::IsInsideAnother(const Transform& element) const {
    return std::ranges::any_of(highlightObjects_, [&](const Handle<Transform>& other) {
        return other.Get() != &element && element.IsChildOf(*other);
    });
}

void HighlightController::ConfigHand(TypeConfigHand type, const HandPose& pose,
                                     const std::vector<float>& seconds) {
    // Checked only when a duration is used: AllAppear accepts an empty list, while
    // MoveOneByOneWithDelay with a single value throws, asking for 2.
    const auto duration = [&](std::size_t index) {
        if (index >= seconds.size()) throw engine::ArgumentError("The hands need {} durations", index + 1);
        return seconds[index];
    };
    switch (type) {
        case TypeConfigHand::AllAppear: ShowAllHands(pose); break;
        case TypeConfigHand::AppearOneByOneWithDelay:
            ShowHandsInTurn(highlight_.Get(), pose, duration(0));
            break;
        case TypeConfigHand::MoveOneByOneWithDelay:
            MoveHandAlong(highlight_.Get(), pose, duration(0), duration(1));
            break;
    }
}

void HighlightController::ShowAllHands(const HandPose& pose) {
    for (const Handle<Transform>& element : highlightObjects_) {
        if (!element) continue;
        const Handle<Transform> hand = SpawnHand(pose, *element);
        // Keeps the hand on an element that moves, such as a row being scrolled, until the
        // highlight ends.
        element->RequireComponent<HighlightElement>().OnPositionChange.Add(
            {highlight_.Get(), [hand, element] { hand->SetPosition(element->Position()); }});
    }
}

Task<> HighlightController::ShowHandsInTurn(engine::Lifetime, HandPose pose, float delay) {
    // Loops over a copy, because TurnOffHighlight can empty the member during a delay.
    for (const Handle<Transform>& element : Transforms(highlightObjects_)) {
        if (!element) continue;
        const Handle<Transform> hand = SpawnHand(pose, *element);
        co_await engine::Delay(delay);
        // Hiding the hand makes it spare, so the next turn can reuse it.
        hand->Object().SetActive(false);
    }
}

// Places one hand on the first element and moves it to the others in order. With a delay of 1 and
// a move of 0.5 seconds it reaches the second at 1.5 and the third at 3.
Task<> HighlightController::MoveHandAlong(engine::Lifetime highlight, HandPose pose, float delay,
                                          float timeMove) {
    const Transforms elements = highlightObjects_;
    if (!GetHighlightedObject()) co_return;
    const Handle<Transform> hand = SpawnHand(pose, *elements.front());
    for (std::size_t i = 1; i < elements.size(); ++i) {
        co_await engine::Delay(delay);
        // Checked after the wait, during which the element may have been destroyed.
        if (!elements[i]) continue;
        co_await engine::Move(hand, elements[i]->Position(), timeMove)
            .SetEase(engine::Ease::Linear)
            .OwnedBy(highlight);
    }
}

Handle<Transform> HighlightController::SpawnHand(const HandPose& pose, const Transform& target) {
    // An inactive hand is reused before a new one is made, so hands_ grows only when all are in
    // use.
    const auto spare =
        std::ranges::find_if(hands_, [](const auto& hand) { return !hand->Object().IsActive(); });
    const Handle<HighlightHand> hand =
        spare != hands_.end()
            ? *spare
            : hands_.emplace_back(engine::Instantiate(*highlightHand, {.parent = &GetTransform()})
                                      .RequireComponent<HighlightHand>());
    hand->Object().SetActive(true);
    hand->Object().RequireComponent<engine::SortingOverride>().sortingLayerName =
        HighlightElement::CanvasSortingLayerName;
    hand->Strike(pose);
    hand->GetTransform().SetPosition(target.Position());
    return hand->GetTransform();
}

}  // namespace veyra
