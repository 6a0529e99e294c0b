#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"

namespace engine {

/// The content folders and what has been loaded from them. Assets are shared: leave them unchanged.
///
/// A file's key is its name without the extension, whatever folder it lies in. Files under "resources/" are
/// found by their path from there instead. "labels.json" maps each label to keys and "folder/" prefixes.
class AssetDatabase {
public:
    /// The files of a later root hide those of an earlier one.
    void AddRoot(const std::filesystem::path& root);

    bool Contains(std::string_view key) const { return files_.contains(key); }
    /// Null unless there is a file of that key with one of the kind's extensions.
    const AssetFile* Find(std::string_view key, const AssetKind& kind) const;
    /// In alphabetical order; empty for an unknown label.
    std::vector<std::string> KeysWithLabel(std::string_view label) const;

    /// Throws a NotFoundError for an unknown key, and a FormatError that names the file for a bad one.
    std::shared_ptr<void> Load(std::string_view key, const AssetKind& kind);
    template <class T>
    std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(Load(key, KindOfAsset<T>()));
    }

    /// Reads a fresh copy, which the caller may change; null if there is no such resource.
    std::shared_ptr<void> LoadResource(std::string_view path, const AssetKind& kind) const;
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path) const {
        return std::static_pointer_cast<T>(LoadResource(path, KindOfAsset<T>()));
    }

    /// Forgets the assets that nobody else holds.
    void UnloadUnused();

private:
    /// Each name's files, the one that counts first.
    using Index = std::map<std::string, std::vector<AssetFile>, std::less<>>;

    void ReadLabels(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files);

    Index files_;
    Index resources_;
    std::map<std::string, std::vector<std::string>, std::less<>> labels_;
    std::map<std::pair<const std::string, TypeId>, std::shared_ptr<void>> loaded_;
};

/// The current run's database.
AssetDatabase& Assets();

/// The content that ships with the program: ../share/drivlo from where it lies.
std::filesystem::path ShippedAssetFolder();

}  // namespace engine
