/*
 * Reads the configuration asset from strict JSON and looks up its blocks by class. `Load` drops
 * null entries and rejects duplicates, and the lookups rely on both.
 */
#include "framework/config/kivo_config.h"

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/type_of.h"

namespace kivo {

std::shared_ptr<KivoConfig> KivoConfig::Load(const engine::AssetFile& file) {
    auto config = std::make_shared<KivoConfig>();
    engine::ReadJsonText(engine::RefTo(*config), file.ReadText(), {.isStrict = true});
    // Must come before the loop, as it and `Find` dereference each block unchecked.
    std::erase(config->gameConfigs_, nullptr);
    for (const auto& block : config->gameConfigs_) {
        const IGameConfig& object = *block;
        // `Find` gives the first block of a class, so a second one gets the first back instead of
        // itself.
        if (config->Find(typeid(object)) != block) {
            throw engine::FormatError("gameConfigs: {} is listed twice", engine::ShortName(typeid(object)));
        }
    }
    return config;
}

std::shared_ptr<IGameConfig> KivoConfig::GetGameConfig(const std::type_info& type) const {
    auto block = Find(type);
    if (!block) engine::LogInfo("Don't find any game config with type = " + engine::ShortName(type));
    return block;
}

std::shared_ptr<IGameConfig> KivoConfig::Find(const std::type_info& type) const {
    for (const auto& block : gameConfigs_) {
        const IGameConfig& object = *block;
        // Compares the runtime class exactly; a block of a derived class does not answer for its
        // base.
        if (typeid(object) == type) return block;
    }
    return nullptr;
}

}  // namespace kivo
