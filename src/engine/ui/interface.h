#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

struct ShownWidget {
    Widget* widget = nullptr;
    WidgetContext context;
};

/// The running canvases. It lays them out at the end of every frame, drawn or not, and draws them over the
/// world. Reach it with `System<Interface>()`.
class Interface final : public Owner {
public:
    Interface();
    ~Interface();

    /// The project's sorting layers, from the back to the front.
    std::vector<std::string> sortingLayers{"Default"};

    /// Where that layer is among them; none if the project has no such layer.
    std::optional<int> SortingLayerIndex(std::string_view name) const;

    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }

    /// The running widgets that are not faded out, from back to front.
    std::vector<ShownWidget> ShownWidgets() const;

private:
    void LayOutOnce();
    void Draw();

    std::vector<Handle<Canvas>> canvases_;
    std::int64_t laidOutFrame_ = -1;
    std::unique_ptr<UiPainter> painter_;
};

/// Lays out a tree now, for whoever needs its sizes before the end of the frame.
void RebuildLayout(const Transform& root);

}  // namespace engine
