#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace veyra {

/// The record and its controller are among them, so those load whether or not there is a race.
void RegisterRacingTypes(engine::TypeRegistry& types);

struct VeyraRacingInstaller {
    /// Lets the player score: until the race ends, each level won pays `pointsPerWin` of the racing currency.
    /// For the project's scope.
    static void RegisterRacingEvent(engine::ContainerBuilder& builder, int pointsPerWin = 50);
};

}  // namespace veyra
