#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace veyra {

void RegisterCollectionTypes(engine::TypeRegistry& types);

}  // namespace veyra
