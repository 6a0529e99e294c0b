#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {

class ILogService;

class BlueprintDownloader final : public engine::Owner {
public:
    /// `total` is 0 when the server does not say.
    using OnProgress = std::function<void(std::int64_t received, std::int64_t total)>;

    explicit BlueprintDownloader(ILogService& logService) : logService_(logService) {}

    /// The file is replaced only once the whole body has arrived. An address that cannot even be tried is
    /// logged as well as thrown.
    engine::Task<> DownloadBlueprintAsync(std::string blueprintDownloadUrl, std::filesystem::path filePath,
                                          OnProgress onDownloadProgress);

private:
    ILogService& logService_;

    DESCRIBE(BlueprintDownloader, ())
};

}  // namespace kivo
