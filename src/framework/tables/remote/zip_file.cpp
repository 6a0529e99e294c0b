/*
 * Reads chosen entries of a zip into memory through libzip, and writes whole files. ReadZip
 * selects entries by path and unpacks them against one size budget for the archive;
 * ReadZippedTexts builds on it, decoding each entry and keying it by bare file name. Any error is
 * thrown out of the whole call, so a caller gets no partial list.
 */
#include "framework/tables/remote/zip_file.h"

#include <array>
#include <fstream>
#include <memory>

#include <iconv.h>
#include <zip.h>

#include "engine/core/text.h"
#include "framework/collections/dictionaries.h"

namespace kivo {
namespace {

using namespace std::string_view_literals;

// 268,435,456 bytes, shared by all the entries that one ReadZip call unpacks.
constexpr std::size_t kLargestUnpackedSize = 256 << 20;

/// Reads to the entry's end, which is where its checksum is verified; its stated size is not trusted.
std::string Unpack(zip_t* archive, zip_int64_t index, std::size_t allowance) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    if (!entry) throw engine::FormatError("A zip entry cannot be opened: {}", zip_strerror(archive));
    std::string bytes;
    std::array<char, 16384> block;
    // Zero marks the end and a negative count an error. The error must be caught before the
    // append, where it would turn into a huge length.
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        if (count < 0)
            throw engine::FormatError("A zip entry is damaged: {}", zip_file_strerror(entry.get()));
        bytes.append(block.data(), count);
        if (bytes.size() > allowance) throw engine::FormatError("The zip unpacks to too much");
    }
    return bytes;
}

/// UTF-8 unless a byte-order mark says otherwise.
std::string Decode(std::string bytes) {
    // The little-endian UTF-32 mark begins with UTF-16's FF FE, so the longer one is tested first.
    // The sv suffix keeps the zero bytes, at which a plain C string would end.
    const bool isUtf32 = bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv);
    if (!isUtf32 && !bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF")) return bytes;

    // Twice the size is enough: two bytes of UTF-16 become at most three of UTF-8, and four of
    // UTF-32 at most four.
    std::string text(bytes.size() * 2, '\0');
    char* from = bytes.data();
    char* to = text.data();
    std::size_t unread = bytes.size();
    std::size_t unused = text.size();
    const iconv_t converter = iconv_open("UTF-8", isUtf32 ? "UTF-32" : "UTF-16");
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        iconv(converter, &from, &unread, &to, &unused);
        iconv_close(converter);
    }
    // Covers a converter that did not open as well as malformed input, because both leave bytes
    // unread.
    if (unread > 0) throw engine::FormatError("A zip entry is not text in the encoding it names");
    text.resize(text.size() - unused);
    return text;
}

}  // namespace

std::vector<ZipEntry> ReadZip(const std::filesystem::path& file,
                              const std::function<bool(std::string_view)>& isWanted) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) throw engine::FormatError("{} is not a readable zip", file.string());

    std::vector<ZipEntry> entries;
    std::size_t allowance = kLargestUnpackedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !isWanted(name)) continue;
        entries.push_back({name, Unpack(archive.get(), index, allowance)});
        // Cannot wrap below zero, since Unpack throws once an entry exceeds the allowance.
        allowance -= entries.back().bytes.size();
    }
    return entries;
}

RawBlueprints ReadZippedTexts(const std::filesystem::path& file, std::string_view ending) {
    const auto isText = [&](std::string_view name) {
        return engine::ToLower(name).ends_with(engine::ToLower(ending));
    };
    RawBlueprints texts;
    for (auto& [fullName, bytes] : ReadZip(file, isText)) {
        // "data/en/Items.csv" is keyed "Items.csv". Without a folder the search gives npos, and
        // npos + 1 is 0, so the whole name is kept.
        Add(texts, fullName.substr(fullName.find_last_of("/\\") + 1), Decode(std::move(bytes)));
    }
    return texts;
}

void WriteAllBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    stream.close();
    // Tested after closing, so that a failure in the final flush is noticed too.
    if (!stream) throw engine::Error("Cannot write {}", file.string());
}

}  // namespace kivo
