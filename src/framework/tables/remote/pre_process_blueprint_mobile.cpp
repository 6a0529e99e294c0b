/*
 * Copies a zip of tables out of the installed application into the data folder, where it is an
 * ordinary file. The package is itself a zip, so a worker unpacks the one wanted entry into memory
 * and the write starts only when those bytes have arrived. A failed read therefore leaves the
 * target as it was.
 */
#include "framework/tables/remote/pre_process_blueprint_mobile.h"

#include "engine/core/console.h"
#include "engine/core/workers.h"
#include "engine/device/device.h"
#include "framework/tables/remote/zip_file.h"

namespace kivo {

engine::Task<> PreProcessBlueprintMobile::LoadStreamAsset() {
    MoveBlueprintToDevice(FileName, co_await LoadStreamingAssetMobile(FileName));
}

engine::Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetMobile(std::string fileName) {
    // The package path and entry path are copied into the task, since it can outlive this call's
    // locals.
    return engine::RunOnWorker(this, [package = applicationDataPath, path = "assets/" + fileName] {
        const auto entries = ReadZip(package, [&](std::string_view name) { return name == path; });
        // ReadZip reports no match as an empty list, not as an error.
        if (entries.empty())
            throw engine::NotFoundError("jar:file://{}!/{} not found", package.string(), path);
        return entries.front().bytes;
    });
}

engine::Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetFromWindow(std::string filename) {
    const engine::AssetFile file{.path = applicationDataPath / filename};
    engine::LogInfo("Load blueprint " + file.path.string());
    return engine::RunOnWorker(this, [file] { return file.ReadText(); });
}

void PreProcessBlueprintMobile::MoveBlueprintToDevice(const std::string& fileName, std::string_view data) {
    const std::filesystem::path target = engine::System<engine::Device>().DataPath() / fileName;
    engine::LogInfo("Move Blueprint To " + target.string());
    WriteAllBytes(target, data);
}

}  // namespace kivo
