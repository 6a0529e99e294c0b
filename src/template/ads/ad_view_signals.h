#pragma once

#include <string>

namespace veyra {

/// The banner was shown or hidden.
struct VeyraOnUpdateBannerStateSignal {
    bool IsActive = false;
};

/// Asks for the collapsible MREC of a placement to be shown or hidden.
struct VeyraOnUpdateCollapMrecStateSignal {
    bool IsActive = false;
    std::string Placement;
};

}  // namespace veyra
