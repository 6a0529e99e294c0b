#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "framework/user_data/local_data.h"

namespace kivo {

class IHandleUserDataServices;

/// One published package of tables. The saved record describes the zip in the cache.
struct BlueprintInfoData : ILocalData {
    std::string Version;
    /// The zip's MD5.
    std::string Hash;
    std::string Url;

    DESCRIBE(BlueprintInfoData, (ILocalData), Version, Hash, Url)
};

/// Asks the table service which package is current.
class FetchBlueprintInfo final : public engine::Owner {
public:
    explicit FetchBlueprintInfo(IHandleUserDataServices& handleUserDataServices)
        : handleUserDataServices_(handleUserDataServices) {}

    /// Without a good answer it logs why and gives the saved record.
    engine::Task<BlueprintInfoData> GetBlueprintInfo(std::string fetchUri);

private:
    IHandleUserDataServices& handleUserDataServices_;

    DESCRIBE(FetchBlueprintInfo, ())
};

}  // namespace kivo
