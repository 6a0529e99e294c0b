#include "template/progress/user_level_data.h"

#include "engine/core/console.h"

namespace veyra {

void VeyraUserLevelData::OnDataLoaded() {
    engine::LogInfo("On Level Data Loaded");
    ModeToCurrentLevel.try_emplace(ClassicMode, CurrentLevel);
    ModeToLevelToLevelData.try_emplace(ClassicMode, LevelToLevelData);

    // A stored null is valid JSON, and must not become a null pointer for everyone to trip over.
    for (auto& [mode, levels] : ModeToLevelToLevelData) {
        if (!levels) levels = std::make_shared<Levels>();
        for (auto& [level, data] : *levels) {
            if (!data) data = std::make_shared<LevelData>(level, LevelData::Status::Locked);
        }
    }
}

}  // namespace veyra
