/*
 * Resolves a handle to its living entity, or throws, telling an empty handle from a dead one.
 */
#include "engine/scene/handle.h"

#include "engine/core/errors.h"

namespace engine {

Entity& AnyHandle::Require(TypeId type) const {
    if (!cell_) throw InvalidOperationError("The handle to a {} is not set", type.Name());
    if (!*cell_) throw InvalidOperationError("The {} has been destroyed", type.Name());
    return **cell_;
}

}  // namespace engine
