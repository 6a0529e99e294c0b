#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace kivo {

struct ZipEntry {
    /// The path inside the archive.
    std::string fullName;
    std::string bytes;
};

/// The entries that `isWanted` by their path, in archive order. Throws `FormatError` for a damaged archive,
/// and for one that unpacks to an unreasonable size.
std::vector<ZipEntry> ReadZip(const std::filesystem::path& file,
                              const std::function<bool(std::string_view)>& isWanted);

/// Texts by file name.
using RawBlueprints = engine::OrderedMap<std::string, std::string>;

/// The entries with that ending, in any case and any folder, as UTF-8. Two of one name are an error.
RawBlueprints ReadZippedTexts(const std::filesystem::path& file, std::string_view ending);

/// Replaces the file. Throws if it cannot be written in full.
void WriteAllBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kivo
