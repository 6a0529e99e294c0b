#pragma once

#include <string_view>

#include "framework/tables/blueprint_attributes.h"
#include "framework/tables/csv_support.h"

namespace kivo {

/// A table. Each registered class that has a `BlueprintReaderAttribute` is filled once, at start-up, and can
/// be injected by its own type; nobody may read it before `LoadBlueprintDataSucceedSignal`.
class IGenericBlueprintReader {
public:
    virtual ~IGenericBlueprintReader() = default;

    /// Runs on a worker thread. A failure leaves the table with what was read before it.
    virtual void DeserializeFromCsv(std::string_view rawCsv) = 0;

    DESCRIBE(IGenericBlueprintReader, ())
};

/// The base of a name-value table: each row names one of the subclass's described members and gives its
/// value.
class GenericBlueprintReaderByCol : public IGenericBlueprintReader {
public:
    /// Rows that name no member are ignored, and members that no row names keep their values.
    void DeserializeFromCsv(std::string_view rawCsv) override;

protected:
    GenericBlueprintReaderByCol() = default;

    CsvSupport& csvSupport_ = GetCsvSupport();

    DESCRIBE(GenericBlueprintReaderByCol, (IGenericBlueprintReader))
};

}  // namespace kivo
