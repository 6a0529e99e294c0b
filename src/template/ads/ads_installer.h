/*
 * Declares the two registration steps for ads: view types for the engine, services for the
 * container.
 */
#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace veyra {

void RegisterAdTypes(engine::TypeRegistry& types);

struct VeyraAdsInstaller {
    static void RegisterVeyraAdsService(engine::ContainerBuilder& builder);
};

}  // namespace veyra
