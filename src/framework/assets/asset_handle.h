#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/engine.h"

namespace kivo {

/// One load, of whatever type. Copies share it.
class AnyAssetHandle {
public:
    /// An invalid handle.
    AnyAssetHandle() = default;

    /// Starts a load that calls `load` at the start of the next frame. `filed` runs when it ends, however it
    /// does, before anyone who awaits it.
    static AnyAssetHandle Begin(engine::Lifetime owner, engine::TypeId type,
                                std::function<engine::Task<std::shared_ptr<void>>()> load,
                                std::function<void(const AnyAssetHandle&)> filed = {});

    /// False for a load that was refused or has been released. What was loaded stays usable regardless.
    bool IsValid() const { return load_ && !load_->isReleased; }
    bool IsDone() const { return !load_ || load_->completion.IsDone(); }
    engine::TaskStatus Status() const { return Untyped().Status(); }
    float PercentComplete() const { return IsDone() ? 1 : 0; }
    engine::TypeId AssetType() const { return load_ ? load_->type : engine::TypeId(); }
    engine::Task<> ToTask() const { return Untyped(); }
    void Release() const;

    bool operator==(const AnyAssetHandle&) const = default;

protected:
    /// A failed task for an empty handle.
    engine::Task<std::shared_ptr<void>> Untyped() const;

private:
    struct Load {
        engine::TypeId type;
        engine::CompletionSource<std::shared_ptr<void>> completion;
        bool isReleased = false;
    };

    static engine::Task<> Run(engine::Lifetime owner, AnyAssetHandle handle,
                              std::function<engine::Task<std::shared_ptr<void>>()> load,
                              std::function<void(const AnyAssetHandle&)> filed);

    std::shared_ptr<Load> load_;
};

/// `co_await` gives the asset, or throws the load's error.
template <class T>
class AssetHandle : public AnyAssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(AnyAssetHandle untyped) : AnyAssetHandle(std::move(untyped)) {}

    /// Null unless the load has succeeded.
    std::shared_ptr<T> Result() const {
        const bool hasResult = Status() == engine::TaskStatus::Succeeded;
        return hasResult ? std::static_pointer_cast<T>(Untyped().Result()) : nullptr;
    }
    engine::Task<std::shared_ptr<T>> ToTask() const { return Typed(engine::WholeRun(), Untyped()); }

private:
    static engine::Task<std::shared_ptr<T>> Typed(engine::Lifetime,
                                                  engine::Task<std::shared_ptr<void>> untyped) {
        co_return std::static_pointer_cast<T>(co_await untyped);
    }
};

}  // namespace kivo
