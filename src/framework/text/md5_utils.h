#pragma once

#include <filesystem>
#include <string>

namespace kivo::MD5Utils {

/// 32 upper-case hex digits. A file that cannot be read is logged to the console and gives "".
std::string GetMD5HashFromFile(const std::filesystem::path& fileName);

}  // namespace kivo::MD5Utils
