/*
 * Declares the single call that registers the classic mode's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace drivlo {

void RegisterClassicTypes(engine::TypeRegistry& types);

}  // namespace drivlo
