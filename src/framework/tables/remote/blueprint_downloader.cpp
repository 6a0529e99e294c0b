#include "framework/tables/remote/blueprint_downloader.h"

#include "engine/core/workers.h"
#include "engine/device/http.h"
#include "framework/logging/log_service.h"
#include "framework/tables/remote/zip_file.h"

namespace kivo {

engine::Task<> BlueprintDownloader::DownloadBlueprintAsync(std::string blueprintDownloadUrl,
                                                           std::filesystem::path filePath,
                                                           OnProgress onDownloadProgress) {
    const auto download =
        engine::HttpGet(this, {.url = blueprintDownloadUrl, .onProgress = onDownloadProgress});
    if (const auto errorAtStart = download.IsDone() ? download.Error() : nullptr)
        logService_.Exception(errorAtStart);
    std::string bytes = co_await download;
    co_await engine::RunOnWorker(this,
                                 [filePath, bytes = std::move(bytes)] { WriteAllBytes(filePath, bytes); });
}

}  // namespace kivo
