#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {

/// Seeds the cache with a zip of tables that ships inside the application.
class PreProcessBlueprintMobile final : public engine::Owner {
public:
    /// The cache's name when the tables' version is "1.0".
    static constexpr const char* FileName = "Blueprints_v1.0.zip";

    /// A folder on a desktop; on a phone the installed package, which is itself a zip.
    std::filesystem::path applicationDataPath = engine::ShippedAssetFolder();

    /// Copies `FileName` from the installed package to the data folder.
    engine::Task<> LoadStreamAsset();
    /// Obsolete, as is the next: they give the bytes of a shipped file.
    engine::Task<std::string> LoadStreamingAssetMobile(std::string fileName);
    engine::Task<std::string> LoadStreamingAssetFromWindow(std::string filename);
    void MoveBlueprintToDevice(const std::string& fileName, std::string_view data);

    DESCRIBE(PreProcessBlueprintMobile, ())
};

}  // namespace kivo
