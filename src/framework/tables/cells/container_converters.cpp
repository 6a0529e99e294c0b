/*
 * Converts cells that hold several values, or possibly none. Each converter here splits the text
 * at its delimiter and passes the pieces to the TypeConverterCache, which reads or writes them by
 * their own type, so containers can nest as long as their delimiters differ. The containers are
 * reached only through the functions of their type description, such as `put` and `forEach`, which
 * lets one converter serve many element types.
 */
#include "framework/tables/cells/container_converters.h"

#include <unordered_set>

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "framework/tables/cells/type_converter_cache.h"

namespace kivo {
namespace {

using engine::Ref;

// Reads an item into an object of its own, since a container's `put` takes a finished element.
engine::Instance ReadNew(std::string_view text, const engine::Type& type,
                         const TypeConverterCache& converters) {
    engine::Instance instance = type.Create();
    converters.Read(text, instance.GetRef());
    return instance;
}

// An empty cell means no items, not one empty item.
std::vector<std::string> ItemsOf(std::string_view text, char delimiter) {
    return text.empty() ? std::vector<std::string>() : engine::Split(text, delimiter);
}

std::string Join(const std::vector<std::string>& items, char delimiter) {
    return fmt::to_string(fmt::join(items, std::string_view(&delimiter, 1)));
}

[[noreturn]] void RefuseSequence(const engine::Type& type) {
    throw engine::InvalidOperationError(
        "The sequence type {} cannot be converted for a single field. Write a converter for it and register "
        "it with AddConverter.",
        type.id.FullName());
}

}  // namespace

NullableConverter::NullableConverter(const engine::Type& type) {
    // Checked here because both directions rely on the element type, `get` and `put` of an
    // optional.
    if (type.kind != engine::TypeKind::Optional) throw engine::ArgumentError("type is not a nullable type.");
}

void NullableConverter::ConvertFromString(std::string_view text, Ref value,
                                          const TypeConverterCache& converters) const {
    // Comes before the value's own converter is asked, so an empty cell gives no value even where
    // that converter would accept empty text.
    if (text.empty()) return ResetValue(value);
    const engine::Instance held = ReadNew(text, value.type->element(), converters);
    // The default date is how a date cell says that it has no value.
    const auto date = held.As<engine::DateTime>();
    // `date` is null for other value types. DateConverter stores the default date for text it
    // cannot read, so with it an unreadable date also ends up as no value.
    if (date && *date == engine::DateTime()) return ResetValue(value);
    value.type->put(value.address, nullptr, held.object);
}

std::string NullableConverter::ConvertToString(Ref value, const TypeConverterCache& converters) const {
    const Ref held{&value.type->element(), value.type->get(value.address)};
    // No value is written as an empty cell, which reads back as no value.
    return held ? converters.Write(held) : "";
}

void ListGenericConverter::ConvertFromString(std::string_view text, Ref value,
                                             const TypeConverterCache& converters) const {
    // Drops earlier items, since `put` adds to what is there. If an item then fails to convert,
    // the exception leaves the list with the items before it.
    ResetValue(value);
    for (const std::string& item : ItemsOf(text, delimiter_)) {
        value.type->put(value.address, nullptr, ReadNew(item, value.type->element(), converters).object);
    }
}

std::string ListGenericConverter::ConvertToString(Ref value, const TypeConverterCache& converters) const {
    std::vector<std::string> items;
    value.type->forEach(value.address, [&](void*, void* element) {
        items.push_back(converters.Write({&value.type->element(), element}));
    });
    return Join(items, delimiter_);
}

void DictionaryGenericConverter::ConvertFromString(std::string_view text, Ref value,
                                                   const TypeConverterCache& converters) const {
    ResetValue(value);
    std::unordered_set<std::string> keysSeen;
    for (const std::string& item : ItemsOf(text, delimiterItem_)) {
        // Only the first two parts are used, so "a:1:2" maps a to 1.
        const std::vector<std::string> parts = engine::Split(item, delimiterPair_);
        if (parts.size() < 2) throw engine::FormatError("The item '{}' has no '{}'", item, delimiterPair_);
        const engine::Instance key = ReadNew(parts[0], value.type->key(), converters);
        // Keys compare as they are written back, so that "1" and "+1" are the same number.
        if (!keysSeen.insert(converters.Write(key.GetRef())).second) {
            throw engine::ArgumentError("An item with the same key has already been added. Key: {}",
                                        parts[0]);
        }
        value.type->put(value.address, key.object.get(),
                        ReadNew(parts[1], value.type->element(), converters).object);
    }
}

std::string DictionaryGenericConverter::ConvertToString(Ref value,
                                                        const TypeConverterCache& converters) const {
    std::vector<std::string> items;
    value.type->forEach(value.address, [&](void* key, void* element) {
        items.push_back(converters.Write({&value.type->key(), key}) + delimiterPair_ +
                        converters.Write({&value.type->element(), element}));
    });
    return Join(items, delimiterItem_);
}

void PartsConverter::ConvertFromString(std::string_view text, Ref value,
                                       const TypeConverterCache& converters) const {
    // An empty cell resets the whole value instead of failing for want of parts.
    if (text.empty()) return ResetValue(value);
    const std::vector<engine::Field>& fields = value.type->fields;
    const std::vector<std::string> parts = engine::Split(text, delimiter_);
    if (parts.size() < fields.size()) {
        throw engine::FormatError("'{}' needs {} parts separated by '{}'", text, fields.size(), delimiter_);
    }
    // Parts go to the fields in the order the type describes them, directly into the value. If one
    // fails, those before it have already been replaced. With two fields, "1|2|3" sets them to 1
    // and 2.
    for (std::size_t i = 0; i < fields.size(); ++i) converters.Read(parts[i], fields[i].Of(value));
}

std::string PartsConverter::ConvertToString(Ref value, const TypeConverterCache& converters) const {
    std::vector<std::string> parts;
    for (const engine::Field& field : value.type->fields) parts.push_back(converters.Write(field.Of(value)));
    return Join(parts, delimiter_);
}

void ArrayGenericConverter::ConvertFromString(std::string_view text, Ref value,
                                              const TypeConverterCache& converters) const {
    // Refuses too many items, and the base class refuses too few, so only the exact number passes.
    // An empty cell has no items here and resets the array in the base class.
    if (ItemsOf(text, delimiter_).size() > value.type->fields.size()) {
        throw engine::FormatError("'{}' has more than {} items", text, value.type->fields.size());
    }
    PartsConverter::ConvertFromString(text, value, converters);
}

void ReadonlyCollectionConverter::ConvertFromString(std::string_view text, Ref value,
                                                    const TypeConverterCache& converters) const {
    // The list is the only field that ReadOnlyList describes, so the text goes to whichever
    // converter serves the inner vector. Another described field placed before it would receive
    // the text instead.
    converters.Read(text, value.type->fields.front().Of(value));
}

std::string ReadonlyCollectionConverter::ConvertToString(Ref, const TypeConverterCache&) const {
    throw engine::InvalidOperationError("Writing a read-only list is not implemented");
}

void EnumerableConverter::ConvertFromString(std::string_view, Ref value, const TypeConverterCache&) const {
    RefuseSequence(*value.type);
}

std::string EnumerableConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    RefuseSequence(*value.type);
}

}  // namespace kivo
