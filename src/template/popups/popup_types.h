#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace veyra {

void RegisterPopupTypes(engine::TypeRegistry& types);

}  // namespace veyra
