/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/errors.h"

namespace test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "drivlo-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw engine::Error("Cannot create {}", pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& relative, std::string_view content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace test
