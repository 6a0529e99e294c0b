/*
 * Pins down how CSV text becomes rows and typed tables, and how tables are written back. RowsOf
 * drives the bare CsvReader for the format tests. The Tables tests sit one layer higher: record
 * types list their members with DESCRIBE, give keys, nesting or a converter through Attributes,
 * and are filled by DeserializeFromCsv on the table that holds them.
 */
#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "framework/tables/blueprint_reader_by_row.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

// Column A is looked up by name and the second column by index, so both ways in are covered. The
// lookups sit inside the loop, so a header without rows touches no column.
RawData RowsOf(std::string_view text) {
    RawData rows;
    for (CsvReader csv(text); csv.Read();) {
        rows.push_back({std::string(csv.GetString(csv.GetOrdinal("A"))), std::string(csv.GetString(1))});
    }
    return rows;
}

TEST(Csv, FollowsTheTableFormat) {
    // A blank line is still a row here and reads as two empty strings. Short rows are filled up
    // with empty strings, and inside quotes a # or a line break is plain text.
    const std::pair<const char*, RawData> cases[] = {
        {"", {}},
        {"# only a comment", {}},
        {"A,B\n", {}},
        {"\xEF\xBB\xBF#x\rA,B\r\n1,2\r3,4\n#5,6\n7,", {{"1", "2"}, {"3", "4"}, {"7", ""}}},
        {"A,B\n\n a \n1,2,3", {{"", ""}, {" a ", ""}, {"1", "2"}}},
        {"A,B\n\"#,\"\"\n#\",a\"b\n\"\",\"\"\"\"", {{"#,\"\n#", "a\"b"}, {"", "\""}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(RowsOf(text), rows) << text;
}

TEST(Csv, RefusesWhatItCannotRead) {
    EXPECT_THROW(RowsOf("A,B\n\"1,2"), engine::FormatError);
    EXPECT_THROW(RowsOf("A,A\n1,2"), engine::FormatError);
    EXPECT_THROW(RowsOf("a,B\n1,2"), engine::NotFoundError);
    EXPECT_THROW(RowsOf("A\n1"), engine::OutOfRangeError);

    // The é takes two bytes in UTF-8 but counts as one character, which makes this record exactly
    // kLongestRecord long; one more comma is refused.
    const std::string longest = "A,B\né" + std::string(CsvReader::kLongestRecord - 1, ',');
    EXPECT_EQ(RowsOf(longest).size(), 1u);
    EXPECT_THROW(RowsOf(longest + ","), engine::FormatError);
}

struct Tag {
    std::string Label;
    DESCRIBE(Tag, (), Label)
};

struct Reward {
    int Amount = 0;
    std::string RewardId;
    BlueprintByRow<Tag> Tags;

    static auto Attributes() { return CsvHeaderKeyAttribute{"RewardId"}; }
    DESCRIBE(Reward, (), Amount, RewardId, Tags)
};

struct Banner {
    std::string Image;
    DESCRIBE(Banner, (), Image)
};

struct DayRecord {
    int Day = 0;
    BlueprintByRow<std::string, Reward> Rewards;
    std::optional<Banner> Art;

    static auto Attributes() { return NestedBlueprintAttribute{{"Art"}}; }
    DESCRIBE(DayRecord, (), Day, Rewards, Art)
};

struct Days : GenericBlueprintReaderByRow<int, DayRecord> {
    DESCRIBE(Days, (GenericBlueprintReaderByRow))
};

struct CarRecord {
    int Speed = 0;
    std::string Id;
    DESCRIBE(CarRecord, (), Speed, Id)
};

struct Cars : GenericBlueprintReaderByRow<std::string, CarRecord> {
    static auto Attributes() { return CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(Cars, (GenericBlueprintReaderByRow))
};

struct Sum {
    int total = 0;

    // Fills the record from two columns that are not members of Sum: A=2 and B=3 give a total of
    // 5, while the row is filed under A, that is 2.
    struct Converter : ICustomTypeConverter {
        bool ConvertFromCsv(const CsvReader& csv, const CsvSupport& support,
                            engine::Ref record) const override {
            record.As<Sum>()->total = support.GetField<int>(csv, "A") + support.GetField<int>(csv, "B");
            return true;
        }
        std::string ConvertToString(engine::Ref value) const override {
            return std::to_string(value.As<Sum>()->total);
        }
    };

    static auto Attributes() {
        return std::tuple(CsvHeaderKeyAttribute{"A"},
                          CustomTypeConverterAttribute{std::make_shared<Converter>()});
    }
    DESCRIBE(Sum, (), total)
};

struct Sums : GenericBlueprintReaderByRow<int, Sum> {
    DESCRIBE(Sums, (GenericBlueprintReaderByRow))
};

struct Tuning : GenericBlueprintReaderByCol {
    int Lives = 3;
    std::vector<int> Steps;
    DESCRIBE(Tuning, (GenericBlueprintReaderByCol), Lives, Steps)
};

class Tables : public testing::Test {
protected:
    // Members are built before this body runs, so the types are added while run already exists.
    // Declaring run before cars also makes it outlive the table.
    Tables() { engine::Types().Add<Days, Cars, Sums, Tuning>(); }

    engine::Engine run;
    Cars cars;
};

TEST_F(Tables, KeepFileOrderAndStartAfreshAtEachRead) {
    cars.DeserializeFromCsv("Id,Speed\nold,1");
    // The blank row has no key and adds nothing, and the Note column, which matches no member, is
    // ignored.
    cars.DeserializeFromCsv("Note,Id,Speed\nx,z,1\n\n,a,2");
    EXPECT_THAT(cars, ElementsAre(Key("z"), Key("a")));
    EXPECT_EQ(cars["a"].Speed, 2);
    EXPECT_THAT([&] { cars["old"]; },
                ThrowsMessage<engine::NotFoundError>("Blueprint Cars doesn't contain Id old"));
}

TEST_F(Tables, ThatFailKeepWhatCameBeforeAndNameTheFault) {
    const auto reading = [&](const char* text) { return [this, text] { cars.DeserializeFromCsv(text); }; };
    EXPECT_THAT(reading("Id\na"),
                ThrowsMessage<FieldDontExistInBlueprint>(HasSubstr("::Cars - Speed- The column")));
    EXPECT_THAT(reading("Id,Speed\na,x"),
                ThrowsMessage<engine::FormatError>(HasSubstr("::Cars - Speed- The conversion")));
    // The second a throws before b is reached, and the first a stays in the table, which the last
    // check relies on.
    EXPECT_THAT(reading("Id,Speed\na,1\na,2\nb,3"),
                ThrowsMessage<engine::ArgumentError>(HasSubstr("Key: a")));
    EXPECT_THAT(cars, ElementsAre(Key("a")));
}

TEST_F(Tables, WithoutTheirKeyColumnStayEmptyAndLogEachRow) {
    std::vector<std::string> errors;
    const engine::ConsoleListener listener(
        [&](engine::Severity, std::string_view text) { errors.emplace_back(text); });
    cars.DeserializeFromCsv("Speed\n1\n2");
    EXPECT_TRUE(cars.empty());
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("GetField - Id:"), testing::_));
}

TEST_F(Tables, NestRowsThreeDeepAndWriteThemBack) {
    Days days;
    // A row without a key continues the record above it. The orphan row comes before any Day and
    // is dropped; rare has neither Day nor RewardId, so it becomes a Tag of ra under day 2.
    days.DeserializeFromCsv(
        "Day,Image,Amount,RewardId,Label\n"
        ",,9,orphan,\n"
        "1,,,,\n"
        " 2,gift,5,ra,new\n"
        ",,,,rare\n"
        ",,,,\n"
        ",,6,rb,\n");
    EXPECT_FALSE(days[1].Art);
    EXPECT_EQ(days[2].Art->Image, "gift");
    EXPECT_THAT(days[2].Rewards, ElementsAre(Key("ra"), Key("rb")));
    EXPECT_EQ(days.SerializeToRawData(), (RawData{{"Day", "Image", "Amount", "RewardId", "Label"},
                                                  {"1", "", "", "", ""},
                                                  {"2", "gift", "5", "ra", "new"},
                                                  {"", "", "", "", "rare"},
                                                  {"", "", "6", "rb", ""}}));
}

TEST_F(Tables, CanLeaveWholeRowsToAConverter) {
    Sums sums;
    sums.DeserializeFromCsv("A,B\n2,3");
    EXPECT_EQ(sums[2].total, 5);
}

TEST_F(Tables, OfNamesAndValuesChangeOnlyWhatIsNamed) {
    Tuning tuning;
    // Lives stays 3 because the first line is taken as the header and lives differs in case. The
    // later Steps row replaces the earlier list instead of adding to it.
    tuning.DeserializeFromCsv("Lives,9\nSteps,1\nlives,5\nSteps,\"2,3\",ignored");
    EXPECT_EQ(tuning.Lives, 3);
    EXPECT_THAT(tuning.Steps, ElementsAre(2, 3));
}

}  // namespace
}  // namespace kivo
