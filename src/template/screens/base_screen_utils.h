#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"

namespace engine {
class Button;
struct Field;
}  // namespace engine

namespace kivo {
class BaseView;
class IAnalyticServices;
}  // namespace kivo

namespace veyra {

/// Reports button clicks to analytics, for every screen of the run.
class VeyraBaseScreenUtils final : public engine::Owner {
public:
    /// Tells fields apart by name and by the class that declares them.
    struct FieldInfoComparer {
        bool operator()(const engine::Field* left, const engine::Field* right) const;
        std::size_t operator()(const engine::Field* field) const;
    };

    /// Its first use needs a scene with a scope.
    VeyraBaseScreenUtils();

    /// The run's one instance; null until the first `Init`.
    static VeyraBaseScreenUtils* Instance();
    /// Makes the instance unless there is one.
    static void Init();
    /// Makes a new instance in place of the old one, whose listeners then fall silent.
    static void ReInit();

    /// Covers the buttons that are active now. The screen is named by the scene at the time of the click and
    /// by the view's run-time class.
    void BindOnClickButton(const kivo::BaseView& view);

private:
    /// Where the instance lives: with the run, and never longer.
    struct Slot {
        std::shared_ptr<VeyraBaseScreenUtils> instance;
    };

    void OnClickButton(const std::string& screenName, const engine::Button& button);

    kivo::IAnalyticServices& analyticService_;
};

}  // namespace veyra
