/*
 * Checks how the text of table cells becomes typed values and is written back. Rewrite works from
 * a run-time type, so conversions can be listed as rows of type, input and expected output, while
 * Read serves types known at compile time and stops after reading. Both use the fixture's
 * TypeConverterCache, which is built on its own TypeRegistry. Each test gets a new pair, so
 * converters and types added in one do not show in another.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_of.h"
#include "engine/core/uuid.h"
#include "framework/tables/cells/byte_array_converter.h"
#include "framework/tables/cells/cell_types.h"
#include "framework/tables/cells/container_converters.h"
#include "framework/tables/cells/scalar_converters.h"
#include "framework/tables/cells/type_converter_cache.h"

namespace kivo {
namespace {

using engine::TypeOf;
using testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Amounts = engine::OrderedMap<std::string, int>;
using Triple = std::tuple<int, bool, std::string>;

// The values are separate bits, so "Coin, Gem" combines to 3. No member has that value, and it is
// written as a number.
enum class Loot { Coin = 1, Gem = 2 };
DESCRIBE_ENUM(Loot, Coin, Gem)

struct Prize {
    // Makes the type polymorphic, which the dynamic_pointer_cast to Jackpot needs.
    virtual ~Prize() = default;
    int amount = 0;
    DESCRIBE(Prize, (), amount)
};

struct Jackpot : Prize {
    DESCRIBE(Jackpot, (Prize))
};

// Described like the prizes but not derived from Prize, so its name can be known and still not
// fit.
struct Stranger {
    DESCRIBE(Stranger, ())
};

class Cells : public testing::Test {
protected:
    template <class T>
    T Read(std::string_view text) {
        T value{};
        converters.Read(text, engine::RefTo(value));
        return value;
    }

    std::string Rewrite(const engine::Type& type, std::string_view text) {
        const engine::Instance value = type.Create();
        converters.Read(text, value.GetRef());
        return converters.Write(value.GetRef());
    }

    // Must stay above converters: members are initialised in order of declaration, and the cache
    // is constructed from this registry.
    engine::TypeRegistry types;
    TypeConverterCache converters{types};
};

// Times with an offset are converted to UTC for DateTime, so 09:00+02:00 is written as 07:00,
// while DateTimeOffset keeps its offset. A DateTime cell without a time of day is not an error: it
// gives the minimum date, or no value if the type is optional. The 1752 date also ends as the
// minimum, though its format is complete.
TEST_F(Cells, AreWrittenSoThatTheyReadBack) {
    // Surplus parts are dropped, so 1.5|2|3|4 gives 1.5|2|3 and a:2:3 gives a:2. Strings keep
    // their blanks and lists of strings their empty items, whereas numbers, flags and enumerations
    // are trimmed. Decimal accepts a trailing minus and keeps its last zero: 1,000.050- becomes
    // -1000.050. The ordered map is written in the order read, z before a.
    const std::tuple<const engine::Type&, const char*, const char*> cases[] = {
        {TypeOf<int>(), " +7 ", "7"},
        {TypeOf<std::int8_t>(), "-128", "-128"},
        {TypeOf<std::uint64_t>(), "18446744073709551615", "18446744073709551615"},
        {TypeOf<float>(), "1,000.1", "1000.1"},
        {TypeOf<double>(), "-2.5e-3", "-0.0025"},
        {TypeOf<Decimal>(), "1,000.050-", "-1000.050"},
        {TypeOf<bool>(), " TRUE", "true"},
        {TypeOf<bool>(), "0", "false"},
        {TypeOf<char16_t>(), " € ", "\"€\""},
        {TypeOf<char16_t>(), " ", "\" \""},
        {TypeOf<std::string>(), " a ", " a "},
        {TypeOf<Loot>(), " Gem", "Gem"},
        {TypeOf<Loot>(), "Coin, Gem", "3"},
        {TypeOf<Loot>(), "7", "7"},
        {TypeOf<engine::DateTime>(), "2024-05-06T09:00:00.5000000+02:00", "2024-05-06T07:00:00.5000000"},
        {TypeOf<engine::DateTime>(), "2024-05-06", "0001-01-01T00:00:00.0000000"},
        {TypeOf<engine::DateTime>(), "1752-12-31T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
        {TypeOf<std::optional<engine::DateTime>>(), "2024-05-06", ""},
        {TypeOf<engine::DateTimeOffset>(), "2024-05-06 09:00-02:00", "2024-05-06T09:00:00-02:00"},
        {TypeOf<engine::Uuid>(), "(00112233445566778899AABBCCDDEEFF)",
         "00112233-4455-6677-8899-aabbccddeeff"},
        {TypeOf<Uri>(), "https://a.example/b", "https://a.example/b"},
        {TypeOf<Uri>(), "", ""},
        {TypeOf<Bytes>(), "0aff", "0x0AFF"},
        {TypeOf<std::optional<engine::Vec2>>(), "", ""},
        {TypeOf<engine::Vec2>(), "", "0|0"},
        {TypeOf<engine::Vec3>(), "1.5|2|3|4", "1.5|2|3"},
        {TypeOf<Ints>(), "1, 2", "1,2"},
        {TypeOf<Ints>(), "", ""},
        {TypeOf<Texts>(), "a,, b", "a,, b"},
        {TypeOf<std::array<int, 2>>(), "1,2", "1,2"},
        {TypeOf<Amounts>(), "z:1,a:2:3", "z:1,a:2"},
        {TypeOf<std::pair<std::string, int>>(), "a:1", "a:1"},
        {TypeOf<Triple>(), "1:1:1", "1:true:1"},
        {TypeOf<std::shared_ptr<Prize>>(), R"({"amount": 2})", R"({"amount":2})"},
        {TypeOf<std::shared_ptr<Prize>>(), "", ""},
    };
    for (const auto& [type, cell, written] : cases) {
        EXPECT_EQ(Rewrite(type, cell), written) << type.id.FullName();
        // The written form has to be stable: reading "3" for Loot must give "3" again, just as
        // "Coin, Gem" did.
        EXPECT_EQ(Rewrite(type, written), written) << type.id.FullName();
    }
}

TEST_F(Cells, ThatMakeNoSenseAreRefused) {
    // Some of these differ little from accepted cells. Thousands separators are fine for float but
    // not for int, and enumeration names are case-sensitive. A surplus part is refused in a
    // fixed-size array, as is a missing one in a tuple. In the map, 1 and +1 are the same key, so
    // the second is a duplicate. A std::set has no converter until one is registered.
    const std::pair<const engine::Type&, const char*> cases[] = {
        {TypeOf<int>(), "7x"},
        {TypeOf<int>(), "1,000"},
        {TypeOf<std::uint8_t>(), "256"},
        {TypeOf<float>(), ""},
        {TypeOf<Decimal>(), "1e5"},
        {TypeOf<bool>(), "yes"},
        {TypeOf<bool>(), "2"},
        {TypeOf<char16_t>(), "ab"},
        {TypeOf<Loot>(), "coin"},
        {TypeOf<engine::Uuid>(), ""},
        {TypeOf<engine::Uuid>(), "\"00112233-4455-6677-8899-aabbccddeeff\""},
        {TypeOf<engine::DateTimeOffset>(), "\"2024-05-06T09:00:00+02:00\""},
        {TypeOf<Uri>(), "b/c"},
        {TypeOf<Bytes>(), "0x0AF"},
        {TypeOf<engine::Vec2>(), "1.5"},
        {TypeOf<Ints>(), "1,,3"},
        {TypeOf<std::array<int, 2>>(), "1,2,3"},
        {TypeOf<Amounts>(), "a"},
        {TypeOf<std::map<int, int>>(), "1:1,+1:2"},
        {TypeOf<Triple>(), "1:1"},
        {TypeOf<std::set<std::string>>(), "a"},
    };
    for (const auto& [type, cell] : cases)
        EXPECT_THROW(Rewrite(type, cell), engine::Error) << type.id.FullName() << " " << cell;
    // The general message quotes the text and names the target type, here with an empty text. A
    // Uuid reports its failure in its own words.
    EXPECT_THAT([&] { Read<int>(""); },
                testing::ThrowsMessage<engine::FormatError>(
                    "The conversion cannot be performed.\n    Text: ''\n    MemberType: int\n"));
    EXPECT_THAT([&] { Read<engine::Uuid>("x"); },
                testing::ThrowsMessage<engine::FormatError>("'x' is not a valid Uuid"));
}

TEST_F(Cells, NameOnlyRegisteredTypesThatFit) {
    const auto read = [&](std::string name) {
        return Read<std::shared_ptr<Prize>>(R"({"$type":")" + name + "\"}");
    };
    // The name is refused while the registry does not hold it, even though Jackpot derives from
    // Prize. Registration alone is not enough either: Stranger is known afterwards but is no
    // Prize.
    EXPECT_THROW(read("Jackpot"), engine::FormatError);
    types.Add<Jackpot, Stranger>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Jackpot>(read("Jackpot")));
    EXPECT_THROW(read("Stranger"), engine::FormatError);
}

TEST_F(Cells, UseTheConvertersATableRegisters) {
    // The separator for Ints also applies to ReadOnlyList<int>, but not to Texts, where "1;2,3"
    // still splits at the comma into "1;2" and "3".
    converters.AddConverter<Ints>(std::make_shared<ListGenericConverter>(';'));
    // Registered for the template rather than one type, so it serves std::set<std::string> without
    // naming it.
    converters.AddConverter(GenericDefinition::Of<std::set>(), std::make_shared<ListGenericConverter>());
    // Replaces the handling by name for enumerations, so the bare word Coin no longer reads.
    converters.AddConverter<TypeConverterCache::AnyEnum>(std::make_shared<JsonConverter>());
    EXPECT_EQ(Read<Ints>("1;2"), (Ints{1, 2}));
    EXPECT_EQ(Read<ReadOnlyList<int>>("1;2").Items(), (Ints{1, 2}));
    EXPECT_EQ(Read<Texts>("1;2,3"), (Texts{"1;2", "3"}));
    EXPECT_EQ(Read<std::set<std::string>>("b,a").size(), 2u);
    EXPECT_THROW(Read<Loot>("Coin"), engine::FormatError);

    // Removing the converter brings back the default one, with its comma.
    converters.RemoveConverter<Ints>();
    EXPECT_EQ(Read<Ints>("1,2"), (Ints{1, 2}));
    EXPECT_THROW(converters.AddConverter<int>(nullptr), engine::ArgumentError);
}

TEST_F(Cells, HoldBytesInSeveralNotations) {
    using enum ByteArrayConverterOptions;
    // In Base64 the bits of 0A FF group as 000010 101111 111100, which is C, v, 8 and one padding
    // sign. Each pass replaces the Bytes converter of the one before.
    for (const auto& [options, text] : {std::pair(Base64, "Cv8="), {Hexadecimal | HexDashes, "0A-FF"}}) {
        converters.AddConverter<Bytes>(std::make_shared<ByteArrayConverter>(options));
        EXPECT_EQ(Read<Bytes>(text), (Bytes{0x0a, 0xff}));
        EXPECT_EQ(Rewrite(TypeOf<Bytes>(), text), text);
    }
    // Dashes belong to the hexadecimal notation, so the constructor rejects them with Base64 and
    // lists the options it was given.
    EXPECT_THAT([] { ByteArrayConverter(Base64 | HexDashes); },
                testing::ThrowsMessage<engine::ArgumentError>(HasSubstr(".  Was Base64, HexDashes")));
}

}  // namespace
}  // namespace kivo
