#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// Linked shader programs, kept on disk for later runs. Once the driver's compiler has run it holds several
/// megabytes for the rest of the run, so a run that finds all its programs here is that much smaller.
/// Reach it with `System<ProgramCache>()`.
class ProgramCache {
public:
    /// `name` under $XDG_CACHE_HOME, or under ~/.cache; none without a home folder.
    static std::optional<std::filesystem::path> DefaultPath(const std::filesystem::path& name);

    /// Where the programs are kept; with none, nothing is.
    std::optional<std::filesystem::path> folder;

    /// A new program, linked as these sources were by this very driver; 0 if none is kept or it will not
    /// load.
    unsigned Load(std::string_view sources) const;
    /// Keeps the linked `program`. Failing to is not worth a word: the next run compiles it again.
    void Store(unsigned program, std::string_view sources) const;

private:
    std::filesystem::path FileFor(std::string_view sources) const;
};

}  // namespace engine
