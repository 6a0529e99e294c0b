#include "framework/tables/csv_reader.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool EndsLine(char character) {
    return character == '\n' || character == '\r';
}

bool EndsCell(char character) {
    return character == ',' || EndsLine(character);
}

/// Removes and returns the start of `text`, up to the first character that `ends` it.
std::string_view TakeUntil(std::string_view& text, auto ends) {
    const std::string_view taken(text.begin(), std::ranges::find_if(text, ends));
    text.remove_prefix(taken.size());
    return taken;
}

std::size_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

CsvReader::CsvReader(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
    Read();
    header_.swap(cells_);
}

bool CsvReader::Read() {
    cells_.clear();
    while (rest_.starts_with('#')) {
        TakeUntil(rest_, EndsLine);
        SkipLineEnd();
    }
    if (rest_.empty()) return false;

    ++recordNumber_;
    const char* const start = rest_.data();
    while (true) {
        std::string& cell = cells_.emplace_back();
        if (rest_.starts_with('"')) ReadQuoted(cell);
        cell += TakeUntil(rest_, EndsCell);
        if (!rest_.starts_with(',') || cells_.size() > kLongestRecord + 1) break;
        rest_.remove_prefix(1);
    }
    const std::string_view record(start, rest_.data());
    if (record.size() > kLongestRecord && CountCharacters(record) > kLongestRecord) {
        throw engine::FormatError("Record {} is too large: it has over {} characters", recordNumber_,
                                  kLongestRecord);
    }
    SkipLineEnd();
    return true;
}

std::size_t CsvReader::GetOrdinal(std::string_view name) const {
    const auto column = std::ranges::find(header_, name);
    if (column == header_.end()) throw engine::NotFoundError("The column '{}' was not found", name);
    if (std::find(column + 1, header_.end(), name) != header_.end()) {
        throw engine::FormatError("The column '{}' is ambiguous", name);
    }
    return column - header_.begin();
}

std::string_view CsvReader::GetString(std::size_t index) const {
    if (index < cells_.size()) return cells_[index];
    if (index < header_.size()) return {};
    throw engine::OutOfRangeError("Record {} has no cell {}", recordNumber_, index + 1);
}

void CsvReader::SkipLineEnd() {
    if (rest_.starts_with('\r')) rest_.remove_prefix(1);
    if (rest_.starts_with('\n')) rest_.remove_prefix(1);
}

void CsvReader::ReadQuoted(std::string& cell) {
    while (true) {
        const std::size_t quote = rest_.find('"', 1);
        if (quote == std::string_view::npos) {
            throw engine::FormatError("Record {} has a quoted cell that is never closed", recordNumber_);
        }
        cell += rest_.substr(1, quote - 1);
        rest_.remove_prefix(quote + 1);
        if (!rest_.starts_with('"')) return;
        cell += '"';
    }
}

}  // namespace kivo
