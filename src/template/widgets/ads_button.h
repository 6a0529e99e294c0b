#pragma once

#include <string>

#include "engine/ui/button.h"

namespace veyra {

class VeyraAdServiceWrapper;

/// A button that can be pressed once a rewarded ad is ready. Its screen wires the click.
class VeyraAdsButton final : public engine::Button {
public:
    void OnViewReady(VeyraAdServiceWrapper& adService) { adServices_ = &adService; }
    /// Locks the button until an ad is ready for the placement, in place of any earlier wait.
    void BindData(std::string place);
    /// Gives up the wait.
    void Dispose() { waiting_.End(); }

private:
    engine::Task<> UnlockWhenReady(engine::Lifetime waiting, std::string place);

    VeyraAdServiceWrapper* adServices_ = nullptr;
    engine::LifetimeSource waiting_;

    DESCRIBE(VeyraAdsButton, (Button))
};

}  // namespace veyra
