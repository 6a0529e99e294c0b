/*
 * Runs one load as a coroutine and publishes the outcome through state that all copies of a handle
 * share. Begin returns a pending handle at once; Run waits for the next frame, awaits the loader,
 * calls `filed`, and only then completes or fails the shared completion. Release just sets a flag,
 * so a load under way still runs to its end.
 */
#include "framework/assets/asset_handle.h"

#include "engine/core/errors.h"

namespace kivo {

AnyAssetHandle AnyAssetHandle::Begin(engine::Lifetime owner, engine::TypeId type,
                                     std::function<engine::Task<std::shared_ptr<void>>()> load,
                                     std::function<void(const AnyAssetHandle&)> filed) {
    AnyAssetHandle handle;
    handle.load_ = std::make_shared<Load>(type);
    // Run holds its own copy of the handle, so the shared state survives a caller who drops
    // theirs.
    Run(std::move(owner), handle, std::move(load), std::move(filed));
    return handle;
}

void AnyAssetHandle::Release() const {
    if (load_) load_->isReleased = true;
}

engine::Task<std::shared_ptr<void>> AnyAssetHandle::Untyped() const {
    if (load_) return load_->completion.GetTask();
    engine::CompletionSource<std::shared_ptr<void>> refused;
    refused.Fail(std::make_exception_ptr(engine::InvalidOperationError("The asset handle is invalid")));
    refused.GetTask().Error();
    return refused.GetTask();
}

engine::Task<> AnyAssetHandle::Run([[maybe_unused]] engine::Lifetime owner, AnyAssetHandle handle,
                                   std::function<engine::Task<std::shared_ptr<void>>()> load,
                                   std::function<void(const AnyAssetHandle&)> filed) {
    co_await engine::NextFrame(engine::Phase::Start);
    std::shared_ptr<void> asset;
    std::exception_ptr error;
    try {
        asset = co_await load();
    } catch (...) {
        // Kept for later, so that `filed` runs after a failed load too.
        error = std::current_exception();
    }
    if (filed) filed(handle);

    auto& completion = handle.load_->completion;
    if (error) {
        completion.Fail(error);
        // The handle carries the failure to whoever cares; a preload that nobody uses is no error.
        completion.GetTask().Error();
    } else {
        completion.Complete(std::move(asset));
    }
}

}  // namespace kivo
