#pragma once

#include "engine/core/type.h"

namespace engine {

/// A class marker for objects that are stored in another form than they are used in.
struct SerializationCallbacks {
    /// Runs before the object's fields are written.
    void (*beforeSerialize)(Ref object);
    /// Runs after they have been read.
    void (*afterDeserialize)(Ref object);
};

}  // namespace engine
