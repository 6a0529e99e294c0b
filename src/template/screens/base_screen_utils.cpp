/*
 * Attaches click listeners to a view's buttons and turns each click into an analytics event. One
 * shared instance sits in an engine system slot; it owns the listeners, so replacing it cuts off
 * those made by the one before.
 */
#include "template/screens/base_screen_utils.h"

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/type.h"
#include "engine/ui/button.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/base_view.h"
#include "framework/screens/scene_director.h"
#include "services/analytics/analytic_services.h"
#include "template/analytics/palem_events.h"

namespace veyra {

bool VeyraBaseScreenUtils::FieldInfoComparer::operator()(const engine::Field* left,
                                                         const engine::Field* right) const {
    // Two null pointers count as different, while the hash below needs a field that is not null.
    return left && right && left->name == right->name && left->declaredIn == right->declaredIn;
}

std::size_t VeyraBaseScreenUtils::FieldInfoComparer::operator()(const engine::Field* field) const {
    const std::size_t name = std::hash<std::string_view>()(field->name);
    // A field with no declaring class hashes by name alone; equal fields still get equal hashes,
    // since both parts are compared above.
    if (field->declaredIn == engine::TypeId()) return name;
    return name ^ std::hash<engine::TypeId>()(field->declaredIn);
}

VeyraBaseScreenUtils::VeyraBaseScreenUtils()
    : analyticService_(kivo::GetCurrentContainer().Resolve<kivo::IAnalyticServices>()) {}

VeyraBaseScreenUtils* VeyraBaseScreenUtils::Instance() {
    const Slot* slot = engine::Engine::Current().FindSystem<Slot>();
    return slot ? slot->instance.get() : nullptr;
}

void VeyraBaseScreenUtils::Init() {
    if (!Instance()) ReInit();
}

void VeyraBaseScreenUtils::ReInit() {
    // Built in full before the slot is touched, so the old instance stays in place while the
    // constructor resolves its service.
    auto instance = std::make_shared<VeyraBaseScreenUtils>();
    engine::System<Slot>().instance = std::move(instance);
}

void VeyraBaseScreenUtils::BindOnClickButton(const kivo::BaseView& view) {
    const std::string viewName = engine::ShortName(typeid(view));
    for (engine::Button* button : view.Object().GetComponentsInChildren<engine::Button>()) {
        // A button that is inactive now gets no listener, even if it is switched on later.
        if (!button->Object().IsActiveInHierarchy()) continue;
        // The view name is copied into the listener, while the scene name is read at each click.
        const auto report = [this, viewName, button] {
            OnClickButton(kivo::SceneDirector::CurrentSceneName() + "/" + viewName, *button);
        };
        button->onClick.Add({this, report});
    }
}

void VeyraBaseScreenUtils::OnClickButton(const std::string& screenName, const engine::Button& button) {
    Init();
    analyticService_.Track(Palem::ButtonClick{{}, screenName, button.Object().name});
}

}  // namespace veyra
