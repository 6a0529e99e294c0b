#include "template/screens/base_screen_utils.h"

#include "engine/ui/button.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/base_view.h"
#include "framework/screens/scene_director.h"
#include "services/analytics/analytic_services.h"
#include "template/analytics/palem_events.h"

namespace veyra {

VeyraBaseScreenUtils::VeyraBaseScreenUtils()
    : analyticService_(kivo::GetCurrentContainer().Resolve<kivo::IAnalyticServices>()) {}

VeyraBaseScreenUtils& VeyraBaseScreenUtils::Instance() {
    return engine::System<VeyraBaseScreenUtils>();
}

void VeyraBaseScreenUtils::BindOnClickButton(const kivo::BaseView& view) {
    const std::string viewName = engine::ShortName(typeid(view));
    for (engine::Button* button : view.Object().GetComponentsInChildren<engine::Button>()) {
        if (!button->Object().IsActiveInHierarchy()) continue;
        const auto report = [this, viewName, button] {
            OnClickButton(kivo::SceneDirector::CurrentSceneName() + "/" + viewName, *button);
        };
        button->onClick.Add({this, report});
    }
}

void VeyraBaseScreenUtils::OnClickButton(const std::string& screenName, const engine::Button& button) {
    analyticService_.Track(Palem::ButtonClick{{}, screenName, button.Object().name});
}

}  // namespace veyra
