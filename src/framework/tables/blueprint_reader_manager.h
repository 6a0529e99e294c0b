#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/task.h"
#include "framework/tables/remote/zip_file.h"

namespace kivo {

class BlueprintDownloader;
class FetchBlueprintInfo;
class IGenericBlueprintReader;
class IHandleUserDataServices;
class ILogService;
class SignalBus;
struct BlueprintConfig;
struct BlueprintReaderAttribute;

/// One or more tables could not be read.
struct BlueprintReadError : engine::Error {
    explicit BlueprintReadError(std::vector<std::exception_ptr> causes);

    std::vector<std::exception_ptr> errors;
};

/// Fills every table at start-up, in parallel.
class BlueprintReaderManager : public engine::Owner {
public:
    BlueprintReaderManager(std::shared_ptr<SignalBus> signalBus, ILogService& logService,
                           IHandleUserDataServices& handleUserDataServices,
                           const BlueprintConfig& blueprintConfig, FetchBlueprintInfo& fetchBlueprintInfo,
                           BlueprintDownloader& blueprintDownloader,
                           std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints);
    virtual ~BlueprintReaderManager() = default;

    /// Ends with `LoadBlueprintDataSucceedSignal` whatever goes wrong: a bad table is logged and skipped, and
    /// a package that cannot be had gives way to the previous one, or else to the resources.
    virtual engine::Task<> LoadBlueprint();

    /// Ends once every read has, with a `BlueprintReadError` if any failed.
    engine::Task<> ReadAllBlueprint(RawBlueprints listRawBlueprints);

protected:
    /// Whether the cached zip came from `url` and has that digest.
    virtual engine::Task<bool> IsCachedBlueprintUpToDate(std::string url, std::string hash);
    /// Empty when there is no cached zip.
    virtual engine::Task<RawBlueprints> UnzipBlueprint();

private:
    class ReadProgress;

    engine::Task<RawBlueprints> LoadRemotePackage();
    engine::Task<RawBlueprints> LoadCurrentPackage();
    engine::Task<RawBlueprints> LoadPreviousPackage();
    engine::Task<> DownloadBlueprint(std::string blueprintDownloadLink, std::string hash);

    engine::Task<> OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                     const RawBlueprints& listRawBlueprints,
                                     std::shared_ptr<ReadProgress> progress);
    std::string ChooseRawCsv(const BlueprintReaderAttribute& table, const RawBlueprints& listRawBlueprints);
    std::string LoadRawCsvFromResourceFolder(const std::string& dataPath);

    std::shared_ptr<SignalBus> signalBus_;
    ILogService& logService_;
    IHandleUserDataServices& handleUserDataServices_;
    const BlueprintConfig& blueprintConfig_;
    FetchBlueprintInfo& fetchBlueprintInfo_;
    BlueprintDownloader& blueprintDownloader_;
    std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints_;

    DESCRIBE(BlueprintReaderManager, ())
};

}  // namespace kivo
