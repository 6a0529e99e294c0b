/*
 * Hashes a file with OpenSSL in 16 KiB blocks, so memory use does not grow with the file. Digest
 * throws on failure, and the public function turns that into a log entry and an empty string.
 */
#include "framework/text/md5_utils.h"

#include <array>
#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"

namespace kivo {
namespace {

std::array<unsigned char, 16> Digest(const std::filesystem::path& fileName) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit(context.get(), EVP_md5())) throw engine::Error("MD5 is not available");

    std::ifstream file(fileName, std::ios::binary);
    std::array<char, 16384> block;
    while (file.read(block.data(), block.size()).gcount() > 0) {
        EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(file.gcount()));
    }
    // A file that did not open never reaches its end and is caught here, while an empty file does
    // reach it and gets a proper hash.
    if (!file.eof() || file.bad()) throw engine::Error("Cannot read {}", fileName.string());

    std::array<unsigned char, 16> digest;
    EVP_DigestFinal(context.get(), digest.data(), nullptr);
    return digest;
}

}  // namespace

std::string MD5Utils::GetMD5HashFromFile(const std::filesystem::path& fileName) {
    std::string hash;
    engine::LogFailureOf([&] { hash = fmt::format("{:02X}", fmt::join(Digest(fileName), "")); });
    return hash;
}

}  // namespace kivo
