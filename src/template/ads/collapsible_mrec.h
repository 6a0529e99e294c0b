#pragma once

#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/injection/lifecycle.h"

namespace engine {
class ContainerBuilder;
}

namespace kivo {
class IGameAssets;
class SignalBus;
}  // namespace kivo

namespace veyra {

class CollapsibleMrecView final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> BgTransform;
    engine::Handle<engine::Button> BtnClose;

    DESCRIBE(CollapsibleMrecView, (Component), BgTransform, BtnClose)
};

/// Shows a frame behind a collapsible medium rectangle, until told otherwise or closed by the player.
class CollapsibleMrecService final : public kivo::IInitializable, public engine::Owner {
public:
    CollapsibleMrecService(engine::Handle<engine::Transform> parent, kivo::IGameAssets& gameAssets,
                           kivo::SignalBus& signalBus)
        : parent_(std::move(parent)), gameAssets_(gameAssets), signalBus_(signalBus) {}

    void Initialize() override { CreateView(); }

private:
    engine::Task<> CreateView();
    void ShowFrame(bool isShown);

    engine::Handle<engine::Transform> parent_;
    kivo::IGameAssets& gameAssets_;
    kivo::SignalBus& signalBus_;
    engine::Handle<CollapsibleMrecView> view_;

    DESCRIBE(CollapsibleMrecService, (kivo::IInitializable))
};

/// For a game that wants the frame; the template leaves it out.
struct CollapsibleMrecInstaller {
    static void RegisterCollapsibleMREC(engine::ContainerBuilder& builder,
                                        engine::Handle<engine::Transform> parent);
};

}  // namespace veyra
