#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/core/errors.h"

namespace engine {

/// A member that refers to an asset, or to none. In JSON it is the key; the asset loads at first use.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string key) : key_(std::move(key)) {}
    /// Holds something made or loaded elsewhere.
    Asset(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

    /// Refuses a key that no file has.
    static std::optional<Asset> Parse(std::string_view key) {
        if (!key.empty() && !Assets().Contains(key)) return std::nullopt;
        return Asset(std::string(key));
    }
    const std::string& ToString() const { return key_; }

    const std::string& Key() const { return key_; }
    explicit operator bool() const { return asset_ || !key_.empty(); }

    /// Null for none. Throws if the file cannot be loaded.
    const std::shared_ptr<T>& Get() const {
        if (!asset_ && !key_.empty()) asset_ = Assets().Load<T>(key_);
        return asset_;
    }
    T& operator*() const {
        if (!Get()) throw InvalidOperationError("No {} is set", TypeId::Of<T>().Name());
        return *asset_;
    }
    T* operator->() const { return &**this; }

private:
    std::string key_;
    mutable std::shared_ptr<T> asset_;
};

}  // namespace engine
