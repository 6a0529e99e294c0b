#include "framework/tables/csv_support.h"

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace kivo {

std::string_view CsvSupport::GetField(const CsvReader& csvReader, std::string_view name) {
    try {
        return csvReader.GetString(csvReader.GetOrdinal(name));
    } catch (const engine::Error& error) {
        engine::LogError(fmt::format("GetField - {}:{}", name, error.what()));
        return {};
    }
}

void CsvSupport::GetField(const CsvReader& csvReader, engine::Ref value, std::size_t index) const {
    converters.Read(csvReader.GetString(index), value);
}

CsvSupport& GetCsvSupport() {
    return engine::System<CsvSupport>();
}

}  // namespace kivo
