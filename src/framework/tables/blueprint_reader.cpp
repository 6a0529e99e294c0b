/*
 * Fills described members by name: column 0 names the member, column 1 holds its value.
 */
#include "framework/tables/blueprint_reader.h"

#include "framework/tables/blueprint_record_reader.h"

namespace kivo {

void GenericBlueprintReaderByCol::DeserializeFromCsv(std::string_view rawCsv) {
    // The cast yields the most derived object's address, to match its run-time type.
    const engine::Ref table{&RequireType(typeid(*this)), dynamic_cast<void*>(this)};
    for (CsvReader csv(rawCsv); csv.Read();) {
        if (const MemberInfo* member = table.type->FindField(csv.GetString(0)))
            csvSupport_.GetField(csv, member->Of(table), 1);
    }
}

}  // namespace kivo
