/*
 * Lays out the canvases once a frame and draws their widgets from back to front. Draw makes sure
 * of the layout, then takes the list from ShownWidgets, which walks each canvas's tree with a
 * context handed down from parent to child. Layout and collection pass over the same children:
 * inactive ones, faded-out ones and nested canvases.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <map>

#include "engine/core/console.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

template <class Visit>
void ForEachWidgetOn(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components() | std::views::drop(1)) {
        auto* widget = component->IsRunning() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (widget) visit(*widget);
    }
}

bool IsFadedOut(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group && group->IsRunning() && group->alpha <= 0;
}

/// A canvas within a canvas is a root of its own.
bool BelongsToParentsCanvas(const SceneObject& object) {
    return object.IsActive() && !IsFadedOut(object) && !object.GetComponent<Canvas>();
}

/// By (layer, order).
using WidgetsByOrder = std::map<std::pair<int, int>, std::vector<ShownWidget>>;

// The context comes by value, so what an object does to it reaches its descendants but not its
// siblings. All of an object's widgets influence it before one is listed, so a Pulse also moves an
// Image that precedes it.
void Collect(const SceneObject& object, WidgetContext context, WidgetsByOrder& shown) {
    ForEachWidgetOn(object, [&](Widget& widget) { widget.Influence(context); });
    if (context.alpha <= 0) return;
    ForEachWidgetOn(object, [&](Widget& widget) {
        // Within one key the walk's order stands, which draws children over their parents. Between
        // keys the layer outranks the order: (0, 5) lies behind (1, 0).
        shown[{context.sortingLayer, context.sortingOrder}].push_back({&widget, context});
    });
    for (const Transform* child : object.GetTransform().Children()) {
        if (BelongsToParentsCanvas(child->Object())) Collect(child->Object(), context, shown);
    }
}

}  // namespace

Interface::Interface() {
    System<EventSystem>();
    OnPhase(Phase::Drawing, {this, &Interface::LayOutOnce});
    System<Renderer>().overlay.Add({this, &Interface::Draw});
}

// Defined here because the unique_ptr needs the complete UiPainter to delete it.
Interface::~Interface() = default;

std::optional<int> Interface::SortingLayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(sortingLayers, name);
    if (found == sortingLayers.end()) return std::nullopt;
    return static_cast<int>(found - sortingLayers.begin());
}

std::vector<ShownWidget> Interface::ShownWidgets() const {
    WidgetsByOrder byOrder;
    for (const Handle<Canvas>& canvas : canvases_)
        Collect(canvas->Object(), {.clip = InterfaceView()}, byOrder);
    std::vector<ShownWidget> shown;
    for (const auto& [order, widgets] : byOrder) shown.insert(shown.end(), widgets.begin(), widgets.end());
    return shown;
}

// The renderer may come before or after us in the drawing phase, and a drawn frame must not differ from one
// that is not.
void Interface::LayOutOnce() {
    // The exchange marks the frame before the work starts, so a second call in the same frame
    // returns at once.
    if (std::exchange(laidOutFrame_, Time().Frame()) == Time().Frame()) return;
    // Loops over a copy, since a Layout that adds or removes a canvas would invalidate iterators
    // into the member.
    for (const Handle<Canvas>& canvas : std::vector(canvases_)) {
        LogFailureOf([&] { RebuildLayout(canvas->GetTransform()); });
    }
}

void Interface::Draw() {
    LayOutOnce();
    if (!painter_) painter_ = std::make_unique<UiPainter>();
    painter_->BeginFrame();
    for (const ShownWidget& shown : ShownWidgets()) {
        painter_->Select(shown.widget->GetRect(), shown.context);
        LogFailureOf([&] { shown.widget->Draw(*painter_); });
    }
    painter_->Flush();
}

void RebuildLayout(const Transform& root) {
    const auto layOut = [](Widget& widget) { widget.Layout(); };
    // Sizes flow both ways: a column gives its texts their width, and they give it its height.
    ForEachWidgetOn(root.Object(), layOut);
    // Without children nothing has changed since the first pass. With them, the second pass stays
    // outside the recursion, so a widget is laid out at most twice however deep it lies.
    if (root.Children().empty()) return;
    for (const Transform* child : root.Children()) {
        if (BelongsToParentsCanvas(child->Object())) RebuildLayout(*child);
    }
    ForEachWidgetOn(root.Object(), layOut);
}

}  // namespace engine
