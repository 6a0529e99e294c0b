#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace veyra {

/// Swaps a pair of reward buttons for the object that says the reward is free, and back.
class VeyraAnimationHelper final : public engine::Owner {
public:
    using Object = engine::Handle<engine::SceneObject>;

    /// Ends the swap that is under way. With `force` only the late no-thanks button is animated.
    void SetActiveFreeObject(const Object& watchAdButton, const Object& noThanksButton,
                             const Object& freeObject, bool isActive, bool force = false);

private:
    engine::LifetimeSource swap_;

    DESCRIBE(VeyraAnimationHelper, ())
};

}  // namespace veyra
