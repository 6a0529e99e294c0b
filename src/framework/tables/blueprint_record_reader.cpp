/*
 * Turns the current CSV row into a record, and a record back into rows, by walking the type's
 * description. The constructor sorts the members into plain ones, nested records and nested
 * collections; reading, the header and writing go through these lists in the same order, which
 * keeps written cells under their column names. A nested record gets a temporary reader of its own
 * type, so all three tasks recurse. A nested collection is handed the row itself, first by
 * GetRecord and then by AddNestedRows for continuation rows.
 */
#include "framework/tables/blueprint_record_reader.h"

#include <algorithm>
#include <optional>

namespace kivo {
namespace {

using engine::Ref;

bool IsBlueprintCollection(const engine::Type& type) {
    return type.Is<IBlueprintCollection>();
}

// Only the attribute on the record type makes a member nested. A record-typed member that is not
// listed there counts as plain and is read from a single cell.
bool IsBlueprintNested(const engine::Type& recordType, const MemberInfo& member) {
    const auto* nested = recordType.FindAttribute<NestedBlueprintAttribute>();
    return nested && std::ranges::count(nested->members, member.name) > 0;
}

/// A nested record is held by value, or by an optional or a pointer when it may be absent.
const engine::Type& NestedType(const MemberInfo& member) {
    return member.type().get ? member.type().element() : member.type();
}

// The nested type stands for its own blueprint as well, so its key attribute is looked up there
// and its name appears in error messages.
BlueprintRecordReader NestedReader(const MemberInfo& member) {
    return {NestedType(member), NestedType(member)};
}

void ReadNestedRecord(const CsvReader& inputCsv, const CsvSupport& support, Ref record,
                      const MemberInfo& member) {
    const Ref holder = member.Of(record);
    // Reading goes into a new instance first, so an empty key cell leaves the member as it was and
    // an optional one stays absent.
    const engine::Instance nested = NestedType(member).Create();
    if (!NestedReader(member).GetRecord(inputCsv, support, nested.GetRef())) return;
    // An optional or pointer takes the object over through `put`. A type without `put` is the
    // record itself, held by value, and is copied into place.
    if (holder.type->put) {
        holder.type->put(holder.address, nullptr, nested.object);
    } else {
        holder.type->copy(nested.object.get(), holder.address);
    }
}

/// Sets a block of `width` columns to the right of `rows`, filling what either lacks with empty cells.
void AppendColumns(RawData& rows, const RawData& block, std::size_t width) {
    // Needs at least one row, and must be taken before the resize, which may add rows without
    // cells. With one row of 2 cells and a block of 3 rows by 2, the result is 3 rows of 4, the
    // last two starting with 2 empty cells.
    const std::size_t left = rows.front().size();
    rows.resize(std::max(rows.size(), block.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].resize(left + width);
        if (i < block.size()) std::ranges::copy(block[i], rows[i].begin() + left);
    }
}

}  // namespace

BlueprintRecordReader::BlueprintRecordReader(const engine::Type& blueprintType,
                                             const engine::Type& recordType)
    : blueprintType_(&blueprintType),
      customTypeConverter_(recordType.FindAttribute<CustomTypeConverterAttribute>()) {
    // A key named on the record type wins over one named on the blueprint type. With neither, the
    // first plain member is the key.
    const auto* key = recordType.FindAttribute<CsvHeaderKeyAttribute>();
    if (!key) key = blueprintType.FindAttribute<CsvHeaderKeyAttribute>();
    if (key) requireKey_ = key->HeaderKey;

    // The lists keep the addresses of these members and `requireKey_` is only a view, so the
    // descriptions must outlive the reader.
    for (const MemberInfo& member : CsvSupport::GetAllFieldAndProperties(recordType)) {
        // Tested first, so a collection stays a collection even if the attribute also lists it as
        // nested.
        if (IsBlueprintCollection(member.type())) {
            blueprintCollectionMemberInfos_.push_back(&member);
        } else if (IsBlueprintNested(recordType, member)) {
            nestedMemberInfos_.push_back(&member);
        } else {
            if (requireKey_.empty()) requireKey_ = member.name;
            fieldAndProperties_.push_back(&member);
        }
    }
}

bool BlueprintRecordReader::GetRecord(const CsvReader& inputCsv, const CsvSupport& support,
                                      Ref record) const {
    // A custom converter takes over the whole row: the key is not checked here, and its result is
    // returned as it is.
    if (customTypeConverter_)
        return customTypeConverter_->TypeConverter->ConvertFromCsv(inputCsv, support, record);
    // Must come before the members are read, since a continuation row has an empty key cell and no
    // values for a new record.
    if (CsvSupport::GetField(inputCsv, requireKey_).empty()) return false;

    for (const MemberInfo* member : fieldAndProperties_) ReadPlainMember(inputCsv, support, record, *member);
    for (const MemberInfo* member : nestedMemberInfos_) ReadNestedRecord(inputCsv, support, record, *member);
    AddNestedRows(inputCsv, support, record);
    return true;
}

void BlueprintRecordReader::AddNestedRows(const CsvReader& inputCsv, const CsvSupport& support,
                                          Ref record) const {
    // Continuation rows are not passed on for a type with its own converter, as the converter has
    // charge of all its members.
    if (customTypeConverter_) return;
    for (const MemberInfo* member : blueprintCollectionMemberInfos_) {
        member->Of(record).As<IBlueprintCollection>()->Add(inputCsv, support);
    }
}

void BlueprintRecordReader::ReadPlainMember(const CsvReader& inputCsv, const CsvSupport& support, Ref record,
                                            const MemberInfo& member) const {
    // Set once the column is found. This tells a missing column from a NotFoundError that a cell's
    // converter throws later, which is reported as a FormatError.
    std::optional<std::size_t> column;
    const auto describe = [&](const std::exception& error) {
        return fmt::format("{} - {}- {}", blueprintType_->id.FullName(), member.name, error.what());
    };
    try {
        column = inputCsv.GetOrdinal(member.name);
        support.GetField(inputCsv, member.Of(record), *column);
    } catch (const std::exception& error) {
        const bool lacksColumn = !column && dynamic_cast<const engine::NotFoundError*>(&error);
        if (lacksColumn) throw FieldDontExistInBlueprint(describe(error));
        throw engine::FormatError(describe(error));
    }
}

std::vector<std::string> BlueprintRecordReader::Header() const {
    std::vector<std::string> names;
    const auto append = [&](const std::vector<std::string>& more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    for (const MemberInfo* member : fieldAndProperties_) names.emplace_back(member->name);
    for (const MemberInfo* member : nestedMemberInfos_) append(NestedReader(*member).Header());
    for (const MemberInfo* member : blueprintCollectionMemberInfos_) {
        // The columns depend on the type alone, so an empty collection is created just to ask for
        // them.
        append(member->type().Create().As<IBlueprintCollection>()->Header());
    }
    return names;
}

RawData BlueprintRecordReader::ToRawData(Ref record, const CsvSupport& support) const {
    // Starts with one row even when there are no plain members, because AppendColumns reads the
    // first row.
    RawData rows(1);
    for (const MemberInfo* member : fieldAndProperties_)
        rows[0].push_back(support.converters.Write(member->Of(record)));
    for (const MemberInfo* member : nestedMemberInfos_) {
        const Ref holder = member->Of(record);
        const Ref nested{&NestedType(*member),
                         holder.type->get ? holder.type->get(holder.address) : holder.address};
        const BlueprintRecordReader reader = NestedReader(*member);
        // An absent nested record adds no cells, but the rows still grow by its width, so the
        // columns after it stay in place.
        AppendColumns(rows, nested ? reader.ToRawData(nested, support) : RawData(), reader.Header().size());
    }
    for (const MemberInfo* member : blueprintCollectionMemberInfos_) {
        const auto& collection = *member->Of(record).As<IBlueprintCollection>();
        AppendColumns(rows, collection.ToRawData(false, support), collection.Header().size());
    }
    return rows;
}

const engine::Type& RequireType(const std::type_info& object) {
    const engine::Type* type = engine::FindType(object);
    if (!type) throw engine::InvalidOperationError("{} is not a registered type", engine::ShortName(object));
    return *type;
}

}  // namespace kivo
