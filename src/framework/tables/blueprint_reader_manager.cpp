/*
 * Loads the tables at start-up in two steps: LoadBlueprint first gets the texts of the downloaded
 * package, if one is wanted, then ReadAllBlueprint parses each table on a worker. Remote mode
 * tries the current package, then the cached zip, and an empty map makes ChooseRawCsv turn to the
 * resources. The saved BlueprintInfoData ties the cached zip to its address and digest, so it is
 * written only after the zip has been unpacked. A package or table that fails is logged and does
 * not stop the rest.
 */
#include "framework/tables/blueprint_reader_manager.h"

#include <mutex>

#include "engine/assets/asset_database.h"
#include "engine/core/text.h"
#include "engine/core/workers.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_config.h"
#include "framework/tables/blueprint_reader.h"
#include "framework/tables/blueprint_record_reader.h"
#include "framework/tables/blueprint_signals.h"
#include "framework/tables/remote/blueprint_downloader.h"
#include "framework/tables/remote/fetch_blueprint_info.h"
#include "framework/text/md5_utils.h"
#include "framework/user_data/handle_user_data_services.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;
using engine::Task;

// The overload with an error code returns false where the other would throw, so a path that cannot
// be examined counts as missing.
bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// An empty hash matches nothing, and the file is hashed only if it exists.
bool HasDigest(const fs::path& file, const std::string& hash) {
    return !hash.empty() && Exists(file) &&
           engine::EqualsIgnoreCase(MD5Utils::GetMD5HashFromFile(file), hash);
}

/// Lets a download take the cache's place, if it is the published zip and can be unpacked.
void Adopt(const fs::path& download, const fs::path& cache, const std::string& hash,
           std::string_view fileType) {
    try {
        if (!HasDigest(download, hash))
            throw engine::FormatError("The downloaded tables do not have the digest '{}'", hash);
        // The texts are thrown away: this call is here to throw on a bad zip while the old cache
        // is still in place.
        ReadZippedTexts(download, fileType);
        fs::rename(download, cache);
    } catch (...) {
        fs::remove(download);
        throw;
    }
}

}  // namespace

// The base is initialised before the member, so the size is read before the vector is moved from.
BlueprintReadError::BlueprintReadError(std::vector<std::exception_ptr> causes)
    : Error("{} of the tables could not be read", causes.size()), errors(std::move(causes)) {}

/// Shared with the workers, which may outlast the manager.
class BlueprintReaderManager::ReadProgress {
public:
    ReadProgress(std::shared_ptr<SignalBus> signalBus, int tables) : signalBus_(std::move(signalBus)) {
        signal_.MaxBlueprint = tables;
    }

    void Advance(int tablesRead) {
        // Held while firing as well, so the counts go out in rising order. Handlers run inside the
        // lock, on the thread that called Advance.
        const std::lock_guard lock(mutex_);
        signal_.CurrentProgress += tablesRead;
        signalBus_->Fire(signal_);
    }

private:
    std::shared_ptr<SignalBus> signalBus_;
    std::mutex mutex_;
    ReadBlueprintProgressSignal signal_;
};

BlueprintReaderManager::BlueprintReaderManager(
    std::shared_ptr<SignalBus> signalBus, ILogService& logService,
    IHandleUserDataServices& handleUserDataServices, const BlueprintConfig& blueprintConfig,
    FetchBlueprintInfo& fetchBlueprintInfo, BlueprintDownloader& blueprintDownloader,
    std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints)
    : signalBus_(std::move(signalBus)),
      logService_(logService),
      handleUserDataServices_(handleUserDataServices),
      blueprintConfig_(blueprintConfig),
      fetchBlueprintInfo_(fetchBlueprintInfo),
      blueprintDownloader_(blueprintDownloader),
      blueprints_(std::move(blueprints)) {}

Task<> BlueprintReaderManager::LoadBlueprint() {
    logService_.Log("[BlueprintReader] Start loading");

    RawBlueprints listRawBlueprints;
    if (blueprintConfig_.isResourceMode) {
        // Nothing is downloaded in this mode, so the download is reported as finished at once, 1
        // of 1.
        signalBus_->Fire(LoadBlueprintDataProgressSignal(1, 1));
    } else {
        listRawBlueprints = co_await LoadRemotePackage();
    }
    try {
        co_await ReadAllBlueprint(std::move(listRawBlueprints));
    } catch (const BlueprintReadError& failure) {
        for (const std::exception_ptr& error : failure.errors) logService_.Exception(error);
    }
    logService_.Log("[BlueprintReader] All blueprint are loaded");
    signalBus_->Fire<LoadBlueprintDataSucceedSignal>();
}

Task<RawBlueprints> BlueprintReaderManager::LoadRemotePackage() {
    // The first loader to return ends the loop, even with an empty map; only a throw, which is
    // logged, leads on to the next.
    for (const auto load :
         {&BlueprintReaderManager::LoadCurrentPackage, &BlueprintReaderManager::LoadPreviousPackage}) {
        try {
            co_return co_await (this->*load)();
        } catch (const std::exception&) {
            logService_.Exception(std::current_exception());
        }
    }
    co_return RawBlueprints();
}

Task<RawBlueprints> BlueprintReaderManager::LoadCurrentPackage() {
    const BlueprintInfoData info =
        co_await fetchBlueprintInfo_.GetBlueprintInfo(blueprintConfig_.FetchBlueprintUri());
    // A cached zip with the right address and digest saves the download.
    if (!co_await IsCachedBlueprintUpToDate(info.Url, info.Hash))
        co_await DownloadBlueprint(info.Url, info.Hash);
    RawBlueprints texts = co_await UnzipBlueprint();

    // Into the live record, or the next SaveAll would write the old values back.
    const auto saved = co_await handleUserDataServices_.Load<BlueprintInfoData>();
    *saved = info;
    // Saved last, so that after a failed download the old record still describes the old zip, and
    // LoadPreviousPackage can use it.
    handleUserDataServices_.Save(saved, true);
    co_return texts;
}

Task<RawBlueprints> BlueprintReaderManager::LoadPreviousPackage() {
    const auto saved = co_await handleUserDataServices_.Load<BlueprintInfoData>();
    // The saved address is compared with itself here, so the digest alone decides whether the zip
    // is usable.
    if (!co_await IsCachedBlueprintUpToDate(saved->Url, saved->Hash)) co_return RawBlueprints();
    co_return co_await UnzipBlueprint();
}

// The strings are taken by value because a coroutine may resume after its caller's arguments are
// gone.
Task<bool> BlueprintReaderManager::IsCachedBlueprintUpToDate(std::string url, std::string hash) {
    const auto saved = co_await handleUserDataServices_.Load<BlueprintInfoData>();
    // A different address settles the matter without hashing the file.
    if (saved->Url != url) co_return false;
    co_return co_await engine::RunOnWorker(
        this, [zip = blueprintConfig_.BlueprintZipFilepath(), hash] { return HasDigest(zip, hash); });
}

Task<> BlueprintReaderManager::DownloadBlueprint(std::string blueprintDownloadLink, std::string hash) {
    // Holds its own share of the bus, so the callback does not need the manager.
    const auto report = [signalBus = signalBus_](std::int64_t received, std::int64_t total) {
        signalBus->Fire(LoadBlueprintDataProgressSignal(received, total));
    };
    // Announces the download before its size is known. A handler that divides by the total must
    // expect zero.
    report(0, 0);

    const fs::path cache = blueprintConfig_.BlueprintZipFilepath();
    // Written beside the cache, so a broken download leaves the old zip alone and Adopt needs only
    // a rename within one folder.
    const fs::path download = cache.string() + ".part";
    co_await blueprintDownloader_.DownloadBlueprintAsync(blueprintDownloadLink, download, report);
    co_await engine::RunOnWorker(
        this, [=, fileType = blueprintConfig_.blueprintFileType] { Adopt(download, cache, hash, fileType); });
}

Task<RawBlueprints> BlueprintReaderManager::UnzipBlueprint() {
    // The path and the ending are copied into the task, so the worker does not read the config.
    return engine::RunOnWorker(
        this, [zip = blueprintConfig_.BlueprintZipFilepath(), fileType = blueprintConfig_.blueprintFileType] {
            return Exists(zip) ? ReadZippedTexts(zip, fileType) : RawBlueprints();
        });
}

Task<> BlueprintReaderManager::ReadAllBlueprint(RawBlueprints listRawBlueprints) {
    if (const fs::path zip = blueprintConfig_.BlueprintZipFilepath(); !Exists(zip)) {
        logService_.Warning("[BlueprintReader] " + zip.string() +
                            " is not exists!!!, Continue load from resource");
    }
    // The maximum counts every registered table, but only a table that was read advances the
    // count. With 10 tables, one of them for the server and one failing, the last signal says 8 of
    // 10.
    const auto progress = std::make_shared<ReadProgress>(signalBus_, static_cast<int>(blueprints_.size()));
    progress->Advance(0);

    std::vector<Task<>> reads;
    // Every read is started before the first is awaited, which is what lets them run in parallel.
    for (const auto& blueprint : blueprints_)
        reads.push_back(OpenReadBlueprint(blueprint, listRawBlueprints, progress));
    std::vector<std::exception_ptr> errors;
    // Awaits the remaining reads after a failure too, so none is still running when the collected
    // errors are thrown.
    for (const Task<>& read : reads) {
        try {
            co_await read;
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (!errors.empty()) throw BlueprintReadError(std::move(errors));
}

// Not a coroutine: it picks the text before it returns, so the reference to the map need not
// outlive the call. Only the parsing goes to a worker.
Task<> BlueprintReaderManager::OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                                 const RawBlueprints& listRawBlueprints,
                                                 std::shared_ptr<ReadProgress> progress) {
    const IGenericBlueprintReader& table = *blueprintReader;
    const engine::Type& type = RequireType(typeid(table));
    const auto* attribute = BlueprintReaderAttribute::Of(type);
    if (!attribute) {
        logService_.Warning(fmt::format(
            "[BlueprintReader] Class {} does not have BlueprintReaderAttribute yet", type.id.FullName()));
        // An empty task is awaited like the others and adds no error, so a skipped table is not a
        // failure.
        return {};
    }
    if (attribute->BlueprintScope == BlueprintScope::Server) return {};

    std::string rawCsv = ChooseRawCsv(*attribute, listRawBlueprints);
    // A file with no text is treated like a missing one.
    if (rawCsv.empty()) {
        logService_.Warning(fmt::format("[BlueprintReader] Unable to load {} from {} folder!!!",
                                        attribute->DataPath,
                                        attribute->IsLoadFromResource ? "resource" : "local"));
        return {};
    }
    // The lambda owns the table, the progress and the text, so it needs nothing from the manager.
    // Advance comes last and is not reached if parsing throws.
    return engine::RunOnWorker(this, [blueprintReader, progress, rawCsv = std::move(rawCsv)] {
        blueprintReader->DeserializeFromCsv(rawCsv);
        progress->Advance(1);
    });
}

std::string BlueprintReaderManager::ChooseRawCsv(const BlueprintReaderAttribute& table,
                                                 const RawBlueprints& listRawBlueprints) {
    if (!blueprintConfig_.isResourceMode && !table.IsLoadFromResource) {
        // The ending is part of the key in the package but not of the resource path: for "Car" the
        // defaults give "Car.csv" here and "BlueprintData/Car" there.
        const auto entry = listRawBlueprints.find(table.DataPath + blueprintConfig_.blueprintFileType);
        if (entry != listRawBlueprints.end()) return entry->second;
        logService_.Warning("[BlueprintReader] Blueprint " + table.DataPath +
                            " is not exists at the local folder, try to load from resource folder");
    }
    return LoadRawCsvFromResourceFolder(table.DataPath);
}

std::string BlueprintReaderManager::LoadRawCsvFromResourceFolder(const std::string& dataPath) {
    // A failure becomes an empty text, which OpenReadBlueprint skips with a warning, so one
    // missing resource does not stop the other tables.
    try {
        const std::string path = blueprintConfig_.resourceBlueprintPath + dataPath;
        const auto asset = engine::Assets().LoadResource<engine::TextAsset>(path);
        if (!asset) throw engine::NotFoundError("{} not found", path);
        return std::move(asset->text);
    } catch (const std::exception&) {
        logService_.Error("Load " + dataPath + " blueprint error!!!");
        logService_.Exception(std::current_exception());
        return {};
    }
}

}  // namespace kivo
