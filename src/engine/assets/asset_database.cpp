/*
 * Indexes the files of the content folders by name and loads them on demand. AddRoot fills the two
 * indexes and the labels, which the lookups then read. Load goes from key and kind through FindIn
 * to a file, has the kind's own function read it, and keeps the result to share. LoadResource does
 * the same with the other index but keeps nothing.
 */
#include "engine/assets/asset_database.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/core/type_of.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourceFolder = "resources/";

const AssetFile* FindIn(const auto& index, std::string_view name, const AssetKind& kind) {
    const auto found = index.find(name);
    if (found == index.end()) return nullptr;
    const auto extensions = Split(kind.extensions, ' ');
    // The first namesake with a fitting extension wins, so a later root's "icon.json" does not
    // hide an earlier root's "icon.png" from a kind that reads only ".png".
    for (const AssetFile& file : found->second) {
        if (std::ranges::count(extensions, file.path.extension().string()) > 0) return &file;
    }
    return nullptr;
}

std::shared_ptr<void> LoadFile(const AssetFile& file, const AssetKind& kind) {
    try {
        return kind.load(file);
    } catch (const std::exception& error) {
        throw FormatError("{}: {}", file.path.filename().string(), error.what());
    }
}

}  // namespace

void AssetDatabase::AddRoot(const fs::path& root) {
    if (!fs::is_directory(root)) throw NotFoundError("The content folder {} is missing", root.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
    }
    // A directory is walked in no specified order; sorting makes the choice between namesakes
    // within one root the same on each run. As each goes in at the front, the last in path order
    // wins.
    std::ranges::sort(files);

    for (const fs::path& relative : files) {
        const std::string name = fs::path(relative).replace_extension().generic_string();
        const AssetFile file{relative.stem(), root / relative};
        auto& namesakes = name.starts_with(kResourceFolder) ? resources_[name.substr(kResourceFolder.size())]
                                                            : files_[file.key];
        namesakes.insert(namesakes.begin(), file);
    }
    ReadLabels(root, files);
    // The new root may hide files that were loaded already, so the next Load must look again.
    // Holders of the old assets keep them.
    loaded_.clear();
}

void AssetDatabase::ReadLabels(const fs::path& root, const std::vector<fs::path>& files) {
    const AssetFile file{"labels", root / "labels.json"};
    if (!fs::exists(file.path)) return;
    using Labels = std::map<std::string, std::vector<std::string>>;
    const auto labels = std::static_pointer_cast<Labels>(LoadFile(file, KindOfAsset<Labels>()));
    for (const auto& [label, members] : *labels) {
        auto& keys = labels_[label];
        for (const std::string& member : members) {
            if (!member.ends_with('/')) keys.push_back(member);
            for (const fs::path& relative : files) {
                // "art/" also takes in its subfolders, but only files of this root; a label's keys
                // add up over the roots.
                if (member.ends_with('/') && relative.generic_string().starts_with(member)) {
                    keys.push_back(relative.stem());
                }
            }
        }
        std::ranges::sort(keys);
        keys.erase(std::ranges::unique(keys).begin(), keys.end());
    }
}

const AssetFile* AssetDatabase::Find(std::string_view key, const AssetKind& kind) const {
    return FindIn(files_, key, kind);
}

std::vector<std::string> AssetDatabase::KeysWithLabel(std::string_view label) const {
    const auto found = labels_.find(label);
    return found == labels_.end() ? std::vector<std::string>() : found->second;
}

std::shared_ptr<void> AssetDatabase::Load(std::string_view key, const AssetKind& kind) {
    const std::pair<const std::string, TypeId> id{key, kind.type};
    if (const auto found = loaded_.find(id); found != loaded_.end()) return found->second;
    const AssetFile* file = Find(key, kind);
    if (!file) throw NotFoundError("There is no {} with the key \"{}\"", kind.type.Name(), key);
    return loaded_.emplace(id, LoadFile(*file, kind)).first->second;
}

std::shared_ptr<void> AssetDatabase::LoadResource(std::string_view path, const AssetKind& kind) const {
    const AssetFile* file = FindIn(resources_, path, kind);
    return file ? LoadFile(*file, kind) : nullptr;
}

// A count of 1 means that only loaded_ holds the asset. If A holds B and B comes first in the map,
// the first pass drops A, the second B, and the third finds nothing and ends the loop.
void AssetDatabase::UnloadUnused() {
    // An asset that goes may have been the last holder of another.
    while (std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

AssetDatabase& Assets() {
    return System<AssetDatabase>();
}

fs::path ShippedAssetFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "drivlo";
}

}  // namespace engine
