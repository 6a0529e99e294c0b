/*
 * Picks the player's data folder, makes it, and holds an exclusive lock on it for as long as the
 * object lives.
 */
#include "engine/device/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace engine {

std::filesystem::path DataFolder::DefaultPath(const std::filesystem::path& name) {
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and HOME is tried
    // instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data / name;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".local/share" / name);
    throw Error("There is no home folder to keep the player's data in.");
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code failure;
    std::filesystem::create_directories(path_, failure);
    if (failure) throw Error("Cannot make the data folder {}: {}.", path_.string(), failure.message());

    // The lock is on the folder itself: that works when it is read-only, and a crash leaves nothing behind.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw Error("Cannot open the data folder {}: {}.", path_.string(), std::strerror(errno));
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for it. Any other
    // failure is let pass, and the run goes on without the lock.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor_);
        throw Error("The game is already running with the data folder {}.", path_.string());
    }
}

DataFolder::~DataFolder() {
    close(descriptor_);
}

}  // namespace engine
