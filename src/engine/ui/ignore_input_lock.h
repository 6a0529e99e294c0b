#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// The buttons below it work even while the EventSystem is off. For what is not part of the game but lies
/// over it, such as an ad.
class IgnoreInputLock final : public Component {
    DESCRIBE(IgnoreInputLock, (Component))
};

}  // namespace engine
