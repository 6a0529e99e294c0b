/*
 * Declares the one call that registers the car park's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace drivlo {

void RegisterCarParkTypes(engine::TypeRegistry& types);

}  // namespace drivlo
