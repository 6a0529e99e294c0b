/*
 * Creates the frame from its asset when the service starts, then shows or hides it on request. A
 * signal sets either state, and the close button hides it until the next signal.
 */
#include "template/ads/collapsible_mrec.h"

#include "engine/container/container_builder.h"
#include "framework/assets/game_assets.h"
#include "framework/signals/signal_bus.h"
#include "template/ads/ad_view_signals.h"

namespace veyra {

engine::Task<> CollapsibleMrecService::CreateView() {
    const auto object = co_await gameAssets_.InstantiateAsync("CollapsibleMrecView", {}, {}, parent_);
    view_ = object->RequireComponent<CollapsibleMrecView>();
    view_->BtnClose->onClick.Add({this, [this] { ShowFrame(false); }});
    // The frame stays hidden until a signal asks for it.
    ShowFrame(false);
    // Subscribes once the view exists. The placement in the signal is not looked at: one frame
    // serves them all.
    signalBus_.Subscribe<VeyraOnUpdateCollapMrecStateSignal>(
        {this, [this](const VeyraOnUpdateCollapMrecStateSignal& signal) { ShowFrame(signal.IsActive); }});
}

void CollapsibleMrecService::ShowFrame(bool isShown) {
    // Switches the background object, not the component's own.
    if (view_) view_->BgTransform->Object().SetActive(isShown);
}

void CollapsibleMrecInstaller::RegisterCollapsibleMREC(engine::ContainerBuilder& builder,
                                                       engine::Handle<engine::Transform> parent) {
    // Copies the parent handle, because the factory may run after this call has returned.
    const auto make = [parent](engine::Container& container) {
        return std::make_shared<CollapsibleMrecService>(parent, container.Resolve<kivo::IGameAssets>(),
                                                        container.Resolve<kivo::SignalBus>());
    };
    builder.RegisterFactory<CollapsibleMrecService>(make).AsImplementedInterfaces();
}

}  // namespace veyra
