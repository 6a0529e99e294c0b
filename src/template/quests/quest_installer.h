#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace veyra {

/// The table and the record are among them, so those load whether or not the quests run.
void RegisterQuestTypes(engine::TypeRegistry& types);

struct VeyraQuestInstaller {
    /// Switches the quests on. For the project's scope.
    static void RegisterQuestManager(engine::ContainerBuilder& builder);
};

}  // namespace veyra
