#pragma once

#include <string>
#include <vector>

#include "framework/tables/blueprint_attributes.h"
#include "framework/tables/csv_support.h"

namespace kivo {

/// Rows of cell texts.
using RawData = std::vector<std::vector<std::string>>;

/// A record's member has no column.
struct FieldDontExistInBlueprint : engine::FormatError {
    using FormatError::FormatError;
};

/// Records that are read from rows: a table, or a collection nested in a record.
class IBlueprintCollection {
public:
    virtual ~IBlueprintCollection() = default;

    /// Takes the current row: as a new record, or with an empty key as a continuation of the latest.
    virtual void Add(const CsvReader& inputCsv, const CsvSupport& support) = 0;
    virtual RawData ToRawData(bool containHeader, const CsvSupport& support) const = 0;
    virtual void CleanUp() = 0;
    /// The column names, those of nested collections included.
    virtual std::vector<std::string> Header() const = 0;

    DESCRIBE(IBlueprintCollection, ())
};

/// Reads records of one type from rows, matching members to columns by name, and writes them back.
class BlueprintRecordReader {
public:
    /// `blueprintType` is the table or nested collection that holds the records.
    BlueprintRecordReader(const engine::Type& blueprintType, const engine::Type& recordType);

    /// The name of the key column.
    std::string_view RequireKey() const { return requireKey_; }

    /// Fills the new `record` from the current row, which is also the first row of its nested collections.
    /// False, with nothing read, when the key cell is empty.
    bool GetRecord(const CsvReader& inputCsv, const CsvSupport& support, engine::Ref record) const;
    /// Offers the current row to the nested collections of `record`.
    void AddNestedRows(const CsvReader& inputCsv, const CsvSupport& support, engine::Ref record) const;

    /// Plain members first, then the columns of nested records, then those of nested collections.
    std::vector<std::string> Header() const;
    /// The record's row and its continuation rows, each as wide as the header.
    RawData ToRawData(engine::Ref record, const CsvSupport& support) const;

private:
    void ReadPlainMember(const CsvReader& inputCsv, const CsvSupport& support, engine::Ref record,
                         const MemberInfo& member) const;

    const engine::Type* blueprintType_;
    std::string_view requireKey_;
    std::vector<const MemberInfo*> fieldAndProperties_;
    std::vector<const MemberInfo*> blueprintCollectionMemberInfos_;
    std::vector<const MemberInfo*> nestedMemberInfos_;
    const CustomTypeConverterAttribute* customTypeConverter_;
};

/// The description of the run-time class of `object`. Throws if nobody has asked for it, as registering does.
const engine::Type& RequireType(const std::type_info& object);

}  // namespace kivo
