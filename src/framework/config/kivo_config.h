#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "engine/core/describe.h"

namespace kivo {

/// Marks a typed block of the KivoConfig asset. The class must be described and registered.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;
};

/// The framework's configuration asset: a few texts, and at most one IGameConfig of each class.
class KivoConfig {
public:
    static constexpr const char* kResourcePath = "GameConfigs/KivoConfig";
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<KivoConfig> Load(const engine::AssetFile& file);

    const std::string& ConfigVersion() const { return configVersion_; }
    const std::string& APIKey() const { return apiKey_; }
    const std::string& GameName() const { return gameName_; }
    const std::string& GameId() const { return gameId_; }
    /// The interface's sorting layers, from the back to the front.
    const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }

    /// The block whose class is exactly T. Logs a line and gives null when there is none.
    template <class T>
    std::shared_ptr<T> GetGameConfig() const {
        return std::static_pointer_cast<T>(GetGameConfig(typeid(T)));
    }
    bool HasGameConfig(const std::type_info& type) const { return Find(type) != nullptr; }
    template <class T>
    bool HasGameConfig() const {
        return HasGameConfig(typeid(T));
    }

private:
    std::shared_ptr<IGameConfig> GetGameConfig(const std::type_info& type) const;
    std::shared_ptr<IGameConfig> Find(const std::type_info& type) const;

    std::string configVersion_;
    std::string apiKey_;
    std::string gameName_;
    std::string gameId_;
    std::vector<std::string> sortingLayers_{"Default"};
    std::vector<std::shared_ptr<IGameConfig>> gameConfigs_;

    DESCRIBE(KivoConfig, (), configVersion_, apiKey_, gameName_, gameId_, sortingLayers_, gameConfigs_)
};

}  // namespace kivo
