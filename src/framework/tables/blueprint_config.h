#pragma once

#include <filesystem>
#include <string>

#include "engine/core/describe.h"
#include "framework/config/kivo_config.h"

namespace kivo {

/// Where the tables come from: the resources, or a zip that a service publishes for each version.
struct BlueprintConfig : IGameConfig {
    std::string currentBlueprintVersion = "0.0.1";
    bool isResourceMode = true;
    /// "{0}" stands for the version.
    std::string fetchBlueprintUri =
        "https://tables.drivlo.example/api/v1/projects/duskward-development/blueprints/{0}/info";
    std::string resourceBlueprintPath = "BlueprintData/";
    /// The ending of a table's file inside the zip.
    std::string blueprintFileType = ".csv";
    /// Not authored: the device's data folder.
    std::filesystem::path persistentDataPath;

    std::string FetchBlueprintUri() const;
    virtual std::filesystem::path BlueprintZipFilepath() const;

    DESCRIBE(BlueprintConfig, (IGameConfig), currentBlueprintVersion, isResourceMode, fetchBlueprintUri,
             resourceBlueprintPath, blueprintFileType)
};

}  // namespace kivo
