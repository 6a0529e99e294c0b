#include "framework/tables/cells/type_converter_cache.h"

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/uuid.h"
#include "framework/tables/cells/byte_array_converter.h"
#include "framework/tables/cells/cell_types.h"
#include "framework/tables/cells/container_converters.h"
#include "framework/tables/cells/scalar_converters.h"

namespace kivo {
namespace {

using engine::TypeId;
using engine::TypeKind;
using std::make_shared;

void RequirePresent(bool isPresent, std::string_view name) {
    if (!isPresent) throw engine::ArgumentError("Value cannot be null: {}", name);
}

/// Null when no rule takes the type.
TypeConverterCache::Converter MakeBuiltIn(const engine::Type& type) {
    const std::string_view generic = GenericDefinition::Of(type.id).name;
    if (type.kind == TypeKind::Enum) return make_shared<EnumConverter>();
    if (type.kind == TypeKind::Optional) return make_shared<NullableConverter>(type);
    if (type.kind == TypeKind::Map) return make_shared<DictionaryGenericConverter>();
    if (type.kind == TypeKind::Text) return make_shared<TextConverter>();
    if (type.id == TypeId::Of<engine::Vec2>()) return make_shared<EngineVector2Converter>();
    if (type.id == TypeId::Of<engine::Vec3>()) return make_shared<EngineVector3Converter>();
    if (generic == "std::array") return make_shared<ArrayGenericConverter>();
    if (generic == "std::vector" || generic == "std::list") return make_shared<ListGenericConverter>();
    if (generic == "std::pair") return make_shared<PairGenericConverter>();
    if (generic == "std::tuple") return make_shared<Tuple3GenericConverter>();
    return nullptr;
}

}  // namespace

GenericDefinition GenericDefinition::Of(TypeId instance) {
    return {instance.FullName().substr(0, instance.FullName().find('<'))};
}

TypeConverterCache::TypeConverterCache(const engine::TypeRegistry& types) : types_(types) {
    CreateDefaultConverters();
}

void TypeConverterCache::CreateDefaultConverters() {
    const auto addNumbers = [this]<class... T>(T...) {
        (AddConverter<T>(make_shared<NumberConverter<T>>()), ...);
    };
    addNumbers(std::int8_t{}, std::int16_t{}, std::int32_t{}, std::int64_t{}, float{}, double{});
    addNumbers(std::uint8_t{}, std::uint16_t{}, std::uint32_t{}, std::uint64_t{});

    using enum ByteArrayConverterOptions;
    AddConverter<std::vector<std::uint8_t>>(make_shared<ByteArrayConverter>(Hexadecimal | HexInclude0x));
    AddConverter<bool>(make_shared<BooleanConverter>());
    AddConverter<char16_t>(make_shared<CharConverter>());
    AddConverter<std::string>(make_shared<StringConverter>());
    AddConverter<engine::DateTime>(make_shared<DateConverter>());
    AddConverter<engine::DateTimeOffset>(make_shared<DateTimeOffsetConverter>());
    AddConverter<engine::Uuid>(make_shared<GuidConverter>());
    AddConverter(GenericDefinition::Of<ReadOnlyList>(), make_shared<ReadonlyCollectionConverter>());
}

void TypeConverterCache::AddConverter(TypeId type, Converter typeConverter) {
    RequirePresent(type != TypeId(), "type");
    RequirePresent(typeConverter != nullptr, "typeConverter");
    const std::lock_guard lock(mutex_);
    typeConverters_.insert_or_assign(type, std::move(typeConverter));
}

void TypeConverterCache::AddConverter(GenericDefinition definition, Converter typeConverter) {
    RequirePresent(!definition.name.empty(), "type");
    RequirePresent(typeConverter != nullptr, "typeConverter");
    const std::lock_guard lock(mutex_);
    genericConverters_.insert_or_assign(definition.name, std::move(typeConverter));
}

void TypeConverterCache::RemoveConverter(TypeId type) {
    RequirePresent(type != TypeId(), "type");
    const std::lock_guard lock(mutex_);
    typeConverters_.erase(type);
}

TypeConverterCache::Converter TypeConverterCache::GetConverter(const engine::Type& type) const {
    const std::lock_guard lock(mutex_);
    auto known = typeConverters_.find(type.id);
    if (known == typeConverters_.end() && type.kind == TypeKind::Enum)
        known = typeConverters_.find(TypeId::Of<AnyEnum>());
    if (known != typeConverters_.end()) return known->second;
    if (Converter builtIn = MakeBuiltIn(type)) return typeConverters_[type.id] = std::move(builtIn);

    const auto generic = genericConverters_.find(GenericDefinition::Of(type.id).name);
    if (generic != genericConverters_.end()) return generic->second;
    if (type.kind == TypeKind::List) return make_shared<EnumerableConverter>();
    return make_shared<DefaultTypeConverter>();
}

void TypeConverterCache::Read(std::string_view text, engine::Ref value) const {
    GetConverter(*value.type)->ConvertFromString(text, value, *this);
}

std::string TypeConverterCache::Write(engine::Ref value) const {
    return GetConverter(*value.type)->ConvertToString(value, *this);
}

}  // namespace kivo
