#pragma once

#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {
class ILogService;
}

namespace veyra {

class IStoreRatingService {
public:
    virtual ~IStoreRatingService() = default;
    virtual engine::Task<> LaunchStoreRating() = 0;
};

/// Opens no store page; it only logs.
class DummyStoreRatingService final : public IStoreRatingService {
public:
    explicit DummyStoreRatingService(kivo::ILogService& logService) : logService_(logService) {}

    engine::Task<> LaunchStoreRating() override;

private:
    kivo::ILogService& logService_;

    DESCRIBE(DummyStoreRatingService, (IStoreRatingService))
};

/// Sends the player to the store, and remembers for good that it did.
class VeyraStoreRatingHandler {
public:
    static constexpr const char* StoreRatingLocalDataKey = "LD_StoreRating";

    explicit VeyraStoreRatingHandler(IStoreRatingService& storeRatingService)
        : storeRatingService_(storeRatingService) {}

    void LaunchStoreRating();
    bool IsRated() const;

private:
    IStoreRatingService& storeRatingService_;

    DESCRIBE(VeyraStoreRatingHandler, ())
};

}  // namespace veyra
