/*
 * Reads and writes described types as JSON through ReadJsonText and ToJsonText, which both take
 * the object by RefTo. Between them the types below cover an enum with a gap, a base class that
 * points to its own kind, a class derived from it, and a holder of containers, an optional and a
 * reactive value. The fixture registers the classes before each test, so that a "$type" in the
 * text can be matched to one.
 */
#include "engine/core/json.h"

#include "engine/core/ordered_map.h"
#include "engine/core/reactive.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "support/engine_test.h"

namespace zoo {

enum class Mood { Calm, Wild = 7 };
DESCRIBE_ENUM(Mood, Calm, Wild)

struct Animal {
    virtual ~Animal() = default;

    std::string name;
    std::shared_ptr<Animal> mate;

    DESCRIBE(Animal, (), name, mate)
};

struct Lion : Animal {
    float mane = 0.1f;

    DESCRIBE(Lion, (Animal), mane)
};

struct Park {
    int visitors = 5;
    Mood mood = Mood::Wild;
    std::vector<int> gates{1, 2};
    engine::OrderedMap<int, std::string> signs;
    std::optional<engine::DateTime> opened;
    engine::Reactive<bool> isOpen = true;
    engine::Vec2 size{3, 4};
    std::shared_ptr<Animal> star;

    DESCRIBE(Park, (), visitors, mood, gates, signs, opened, isOpen, size, star)
};

namespace {

using engine::ReadJsonText;
using engine::RefTo;
using engine::ToJsonText;

struct JsonText : test::EngineTest {
    JsonText() { engine::Types().Add<Animal, Lion, Park>(); }
};

TEST_F(JsonText, KeepsOrderAndNamesOnlyDerivedClasses) {
    const std::string text =
        R"({"visitors":1,"mood":0,"gates":[9],"signs":{"3":"c","1":"a"},"opened":"2024-02-29T10:00:00",)"
        R"("isOpen":{"Value":false},"size":{"x":1.5,"y":2.0},)"
        R"("star":{"$type":"zoo.Lion, zoo","name":"Leo","mate":{"name":"Ann","mate":null},"mane":0.1}})";
    Park park;
    ReadJsonText(RefTo(park), text);
    // Signs keeps "3" before "1". Leo is a Lion behind an Animal pointer and so carries "$type",
    // while Ann is a plain Animal and has none.
    EXPECT_EQ(ToJsonText(RefTo(park)), text);
}

TEST_F(JsonText, FillsInPlaceAndAcceptsShortForms) {
    Park park;
    // Wild is the default, so without this line the check would pass even if "MOOD" were ignored.
    park.mood = Mood::Calm;
    ReadJsonText(RefTo(park), R"({"MOOD": "Wild", "size": [8], "extra": 1})");
    EXPECT_EQ(park.visitors, 5);
    EXPECT_EQ(park.mood, Mood::Wild);
    // The short form [8] sets x alone, and y keeps the 4 it had.
    EXPECT_EQ(park.size, engine::Vec2(8, 4));
}

TEST_F(JsonText, LeavesOutALoop) {
    const auto animal = std::make_shared<Animal>();
    animal->mate = animal;
    EXPECT_EQ(ToJsonText(RefTo(*animal)), R"({"name":""})");
    // The animal owns itself through mate and would leak if the loop were not broken.
    animal->mate = nullptr;
}

TEST_F(JsonText, NamesTheMemberItCannotRead) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"gates": [1, "x"]})", R"(gates[1]: cannot read "x" as int)"},
        {R"({"visitors": 3000000000})", "visitors: cannot read 3000000000"},
        {R"({"star": {"$type": "zoo.Park, zoo"}})", "is not a known kind of Animal"},
        {R"({"star": {"nme": 1}})", "star.nme: Animal has no such member"},
        {"{\n\"visitors\"", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, expected] : cases) {
        Park park;
        // Strict reading turns an unknown member into an error; the test above lets "extra" pass
        // without it.
        EXPECT_THAT(test::ErrorOf([&] { ReadJsonText(RefTo(park), text, {.isStrict = true}); }),
                    testing::HasSubstr(expected));
    }
}

}  // namespace
}  // namespace zoo
