#pragma once

#include <filesystem>

namespace engine {

/// The folder of the player's data, held against other running copies of the game.
class DataFolder {
public:
    /// `name` under $XDG_DATA_HOME, or under ~/.local/share.
    static std::filesystem::path DefaultPath(const std::filesystem::path& name);

    /// Makes the folder if need be. Throws Error, with a sentence for the player, if it cannot or if another
    /// copy holds the folder.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

}  // namespace engine
