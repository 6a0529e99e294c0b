#pragma once

#include "framework/tables/blueprint_by_row.h"
#include "framework/tables/blueprint_reader.h"

namespace kivo {

/// The base of a row table: records by key, in file order, at addresses that hold until it is read again.
///
///     struct CarBlueprint : kivo::GenericBlueprintReaderByRow<std::string, CarRecord> {
///         static auto Attributes() { return kivo::BlueprintReaderAttribute{"Car"}; }
///         DESCRIBE(CarBlueprint, (GenericBlueprintReaderByRow))
///     };
template <class TKey, class TRecord>
class GenericBlueprintReaderByRow : public BlueprintByRow<TKey, TRecord>, public IGenericBlueprintReader {
    using Rows = BlueprintByRow<TKey, TRecord>;

public:
    void DeserializeFromCsv(std::string_view rawCsv) override {
        isComplete_ = false;
        this->CleanUp();
        for (CsvReader csv(rawCsv); csv.Read();) this->Add(csv, csvSupport_);
        isComplete_ = true;
    }

    /// Whether the table was read to its end. One that is missing or broken holds some rows at most.
    bool IsComplete() const { return isComplete_; }

    /// The table as rows under a header.
    virtual RawData SerializeToRawData() const { return this->ToRawData(true, csvSupport_); }

    /// Throws `NotFoundError` for a missing key.
    virtual const TRecord& GetDataById(const TKey& id) const {
        if (const auto found = this->find(id); found != this->end()) return found->second;
        throw engine::NotFoundError("Blueprint {} doesn't contain Id {}", engine::ShortName(typeid(*this)),
                                    TextFormOf(id).value_or(""));
    }
    const TRecord& operator[](const TKey& id) const { return GetDataById(id); }

protected:
    GenericBlueprintReaderByRow() = default;

    /// Where a table's constructor registers converters of its own.
    CsvSupport& csvSupport_ = GetCsvSupport();

private:
    bool isComplete_ = false;

    DESCRIBE(GenericBlueprintReaderByRow, (Rows, IGenericBlueprintReader))
};

}  // namespace kivo
