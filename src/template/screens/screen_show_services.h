#pragma once

#include <memory>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "engine/core/type_id.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class ILogService;
class SignalBus;
struct ScreenShowSignal;
}  // namespace kivo

namespace veyra {

/// Work to do whenever one screen is shown. Every registered class that implements it is a service.
class IVeyraScreenShow {
public:
    virtual ~IVeyraScreenShow() = default;
    /// Only its unqualified name is compared.
    virtual engine::TypeId ScreenPresenter() const = 0;
    virtual void OnProcessScreenShow() = 0;
};

class VeyraBaseScreenShow : public IVeyraScreenShow {
protected:
    explicit VeyraBaseScreenShow(kivo::ILogService& logger) : logger_(logger) {}

    kivo::ILogService& logger_;

    DESCRIBE(VeyraBaseScreenShow, (IVeyraScreenShow))
};

/// Runs the hooks of each screen that is shown, in order.
class VeyraScreenShowServices final : public kivo::IInitializable, public engine::Owner {
public:
    VeyraScreenShowServices(std::vector<std::shared_ptr<IVeyraScreenShow>> screenShows,
                            kivo::SignalBus& signalBus)
        : screenShows_(std::move(screenShows)), signalBus_(signalBus) {}

    void Initialize() override;

private:
    void OnScreenShow(const kivo::ScreenShowSignal& signal);

    const std::vector<std::shared_ptr<IVeyraScreenShow>> screenShows_;
    kivo::SignalBus& signalBus_;

    DESCRIBE(VeyraScreenShowServices, (IInitializable))
};

}  // namespace veyra
