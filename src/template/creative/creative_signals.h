#pragma once

namespace veyra {

/// The operator has chosen a level of the main mode, which is saved already.
struct ChangeLevelCreativeSignal {
    int Level = 0;
};

}  // namespace veyra
