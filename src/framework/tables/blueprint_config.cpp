/*
 * Puts the version into the info address and the zip's name: 0.0.1 gives Blueprints_v0.0.1.zip, so
 * versions do not share a cache.
 */
#include "framework/tables/blueprint_config.h"

#include "engine/core/text.h"

namespace kivo {

std::string BlueprintConfig::FetchBlueprintUri() const {
    return engine::FormatText(fetchBlueprintUri, currentBlueprintVersion);
}

std::filesystem::path BlueprintConfig::BlueprintZipFilepath() const {
    return persistentDataPath / ("Blueprints_v" + currentBlueprintVersion + ".zip");
}

}  // namespace kivo
