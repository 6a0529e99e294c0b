#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/type_of.h"
#include "framework/collections/dictionaries.h"
#include "framework/tables/blueprint_record_reader.h"

namespace kivo {

/// Records in file order: `BlueprintByRow<TKey, TRecord>` is a map of them, `BlueprintByRow<TRecord>` a list.
/// As a record's member, it takes its columns from the record's own row and its continuation rows.
template <class First, class TRecord = void>
class BlueprintByRow : public std::conditional_t<std::is_void_v<TRecord>, std::vector<First>,
                                                 engine::OrderedMap<First, TRecord>>,
                       public IBlueprintCollection {
    static constexpr bool kIsKeyed = !std::is_void_v<TRecord>;
    using Record = std::conditional_t<kIsKeyed, TRecord, First>;

public:
    /// Throws `ArgumentError` for a key that is taken.
    void Add(const CsvReader& inputCsv, const CsvSupport& support) override {
        Record record{};
        if (!Reader().GetRecord(inputCsv, support, engine::RefTo(record))) {
            if (!this->empty()) Reader().AddNestedRows(inputCsv, support, RefToRecord(*this->rbegin()));
        } else if constexpr (kIsKeyed) {
            kivo::Add(*this, support.GetField<First>(inputCsv, Reader().RequireKey()), std::move(record));
        } else {
            this->push_back(std::move(record));
        }
    }

    RawData ToRawData(bool containHeader, const CsvSupport& support) const override {
        RawData rows;
        if (containHeader && !this->empty()) rows.push_back(Header());
        for (const auto& entry : *this) {
            std::ranges::move(Reader().ToRawData(RefToRecord(entry), support), std::back_inserter(rows));
        }
        return rows;
    }

    void CleanUp() override { this->clear(); }
    std::vector<std::string> Header() const override { return Reader().Header(); }

private:
    static engine::Ref RefToRecord(const auto& entry) {
        if constexpr (kIsKeyed) {
            return engine::RefTo(entry.second);
        } else {
            return engine::RefTo(entry);
        }
    }

    /// Made at first use: during construction the run-time class, and so its markers, are not yet known.
    const BlueprintRecordReader& Reader() const {
        if (!blueprintRecordReader_)
            blueprintRecordReader_.emplace(RequireType(typeid(*this)), engine::TypeOf<Record>());
        return *blueprintRecordReader_;
    }

    mutable std::optional<BlueprintRecordReader> blueprintRecordReader_;

    DESCRIBE(BlueprintByRow, (IBlueprintCollection))
};

}  // namespace kivo
