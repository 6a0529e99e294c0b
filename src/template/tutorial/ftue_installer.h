#pragma once

namespace engine {
class ContainerBuilder;
}

namespace veyra {

struct VeyraFTUEInstaller {
    /// Switches the tutorial on, with the highlight overlay. For the project's scope.
    static void RegisterFTUE(engine::ContainerBuilder& builder);
};

}  // namespace veyra
