#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"

namespace kivo {

/// Walks the rows of a CSV text that has a header. Lines that begin with '#' are comments, and nothing is
/// trimmed. A record that is too long or has an unclosed quote throws `FormatError`.
class CsvReader {
public:
    static constexpr std::size_t kLongestRecord = 16384;

    /// Reads the header. The text must outlive the reader.
    explicit CsvReader(std::string_view text);

    /// Moves to the next row; false at the end.
    bool Read();

    /// Throws `NotFoundError` for a name the header lacks and `FormatError` for one it has twice.
    std::size_t GetOrdinal(std::string_view name) const;
    /// Empty for a column that a short row leaves out. Throws `OutOfRangeError` beyond both row and header.
    std::string_view GetString(std::size_t index) const;

private:
    void SkipLineEnd();
    void ReadQuoted(std::string& cell);

    std::string_view rest_;
    std::vector<std::string> header_;
    std::vector<std::string> cells_;
    std::size_t recordNumber_ = 0;
};

}  // namespace kivo
