#include "framework/tables/cells/type_converter.h"

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/type_registry.h"
#include "framework/tables/cells/type_converter_cache.h"
#include "framework/text/string_extension.h"

namespace kivo {
namespace {

bool CanBeAbsent(const engine::Type& type) {
    return type.kind == engine::TypeKind::Pointer || type.kind == engine::TypeKind::Optional;
}

void ReadAsJson(std::string_view text, engine::Ref value, const engine::TypeRegistry& types) {
    ResetValue(value);
    if (!text.empty() || !CanBeAbsent(*value.type)) engine::ReadJsonText(value, text, {.types = &types});
}

}  // namespace

void ResetValue(engine::Ref value) {
    if (value.type->clear) {
        value.type->clear(value.address);
    } else if (value.type->copy) {
        value.type->copy(value.type->Create().object.get(), value.address);
    }
}

void DefaultTypeConverter::ConvertFromString(std::string_view text, engine::Ref value,
                                             const TypeConverterCache& converters) const {
    try {
        ReadAsJson(text, value, converters.Types());
    } catch (const engine::Error&) {
        throw engine::FormatError("The conversion cannot be performed.\n    Text: '{}'\n    MemberType: {}\n",
                                  text, value.type->id.FullName());
    }
}

std::string DefaultTypeConverter::ConvertToString(engine::Ref value, const TypeConverterCache&) const {
    return CanBeAbsent(*value.type) && !value.type->get(value.address) ? "" : engine::ToJsonText(value);
}

void JsonConverter::ConvertFromString(std::string_view text, engine::Ref value,
                                      const TypeConverterCache&) const {
    ReadAsJson(text, value, engine::TypeRegistry());
}

std::string JsonConverter::ConvertToString(engine::Ref value, const TypeConverterCache&) const {
    return kivo::ToJson(value);
}

}  // namespace kivo
