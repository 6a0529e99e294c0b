#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type.h"

// The markers that tables and their records return from `Attributes()`.

namespace kivo {

class CsvReader;
class CsvSupport;

enum class BlueprintScope { Client, Server, Both, CLI };

/// Says where a table's text is. It is not inherited: a subclass of a table needs its own.
struct BlueprintReaderAttribute {
    /// The file's name without its ending.
    std::string DataPath;
    /// Read from the resources even when the other tables are downloaded.
    bool IsLoadFromResource = false;
    /// The server's tables are not read.
    kivo::BlueprintScope BlueprintScope = kivo::BlueprintScope::Both;
    /// Tells a class's own marker from one it has only inherited.
    std::source_location writtenAt = std::source_location::current();

    /// The marker written on `table` itself, or null.
    static const BlueprintReaderAttribute* Of(const engine::Type& table);
};

/// Names the key column. One on the record wins over one on its table; with neither, it is the first member.
struct CsvHeaderKeyAttribute {
    std::string HeaderKey;
};

/// Names the members of a record that are themselves records, read from the same row.
struct NestedBlueprintAttribute {
    std::vector<std::string_view> members;
};

class ICustomTypeConverter {
public:
    virtual ~ICustomTypeConverter() = default;

    /// Fills `record` from the current row; false if the row holds none.
    virtual bool ConvertFromCsv(const CsvReader& csvReader, const CsvSupport& support,
                                engine::Ref record) const = 0;
    virtual std::string ConvertToString(engine::Ref value) const = 0;
};

/// Hands the reading of a record's whole row to a converter.
struct CustomTypeConverterAttribute {
    std::shared_ptr<const ICustomTypeConverter> TypeConverter;
};

}  // namespace kivo
