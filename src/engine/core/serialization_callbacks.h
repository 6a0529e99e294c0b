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

/// A class marker: a pointer to this class that cannot be read becomes null, and the reading goes on.
struct NullIfUnreadable {};

}  // namespace engine
