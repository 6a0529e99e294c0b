#pragma once

#include <string>

#include "engine/core/lifetime.h"

namespace engine {
class Button;
}

namespace kivo {
class BaseView;
class IAnalyticServices;
}  // namespace kivo

namespace veyra {

/// Reports button clicks to analytics, for every screen of the run.
class VeyraBaseScreenUtils final : public engine::Owner {
public:
    VeyraBaseScreenUtils();
    /// The run's one instance. Its first use needs a scene with a scope.
    static VeyraBaseScreenUtils& Instance();

    /// Covers the buttons that are active now. The screen is named by the scene at the time of the click and
    /// by the view's run-time class.
    void BindOnClickButton(const kivo::BaseView& view);

private:
    void OnClickButton(const std::string& screenName, const engine::Button& button);

    kivo::IAnalyticServices& analyticService_;
};

}  // namespace veyra
