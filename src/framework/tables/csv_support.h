#pragma once

#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"
#include "framework/tables/cells/type_converter_cache.h"
#include "framework/tables/csv_reader.h"

namespace kivo {

using MemberInfo = engine::Field;

/// What every table read of a run shares. Reach it on the main thread with `GetCsvSupport()`;
/// any thread may then use it.
class CsvSupport {
public:
    TypeConverterCache converters{engine::Types()};

    /// `type` is a `TypeId` or a `GenericDefinition`.
    void RegisterTypeConverter(auto type, TypeConverterCache::Converter typeConverter) {
        converters.AddConverter(type, std::move(typeConverter));
    }
    TypeConverterCache::Converter GetTypeConverter(const engine::Type& type) const {
        return converters.GetConverter(type);
    }

    static const std::vector<MemberInfo>& GetAllFieldAndProperties(const engine::Type& type) {
        return type.fields;
    }

    /// The text of the named column. One that is missing or ambiguous is logged and gives "".
    static std::string_view GetField(const CsvReader& csvReader, std::string_view name);
    /// Converts a cell of the current row into `value`.
    void GetField(const CsvReader& csvReader, engine::Ref value, std::size_t index) const;

    template <class T>
    T GetField(const CsvReader& csvReader, std::size_t index) const {
        T value{};
        GetField(csvReader, {&engine::TypeOf<T>(), &value}, index);
        return value;
    }
    template <class T>
    T GetField(const CsvReader& csvReader, std::string_view name) const {
        return GetField<T>(csvReader, csvReader.GetOrdinal(name));
    }
};

/// The current run's.
CsvSupport& GetCsvSupport();

}  // namespace kivo
