/*
 * Covers the collection helpers of the framework: lists, dictionaries, sets, queues, random picks
 * and enumerations. Each test builds small containers, calls the helpers and compares exact
 * results, including what happens on empty, null, duplicate or out-of-range input. The kind of
 * error is part of the contract, so tests name the exception type and at times its text. Tests
 * that use random numbers or tasks create an Engine first, and its random source is compared to
 * see which helpers draw from it.
 */
#include <climits>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "framework/collections/arrays.h"
#include "framework/collections/async_get_or_add.h"
#include "framework/collections/dictionaries.h"
#include "framework/collections/engine_serialized_dictionary.h"
#include "framework/collections/enum_enumerable.h"
#include "framework/collections/lists.h"
#include "framework/collections/priority_queue.h"
#include "framework/collections/queues.h"
#include "framework/collections/random_picks.h"
#include "framework/collections/sets.h"

namespace kivo {
namespace {

using testing::UnorderedElementsAre;
using Ints = std::vector<int>;
using Maybe = std::optional<int>;
using Scores = engine::OrderedMap<std::string, int>;

bool IsEven(int number) {
    return number % 2 == 0;
}

TEST(Lists, EditOnlyTheFirstMatch) {
    Ints list{1, 2, 4};
    // Only 2, the first even number, becomes 6; the 4 stays. RemoveFirst then takes the 6 and
    // leaves {1, 4}.
    AddOrReplace(list, 6, IsEven);
    EXPECT_EQ(list, (Ints{1, 6, 4}));
    EXPECT_TRUE(RemoveFirst(list, IsEven));
    EXPECT_FALSE(AddOnce(list, 4));
    TryInsert(list, 7, 0);
    // Index -1 appends. TryInsert takes the value before the index, while InsertAtIndex takes the
    // index first.
    TryInsert(list, 8, -1);
    // Despite its name this overwrites: the 1 at index 1 becomes 3. Index 5 lies past the end of
    // four items, so a 0 fills the gap before the 9.
    InsertAtIndex(list, 1, 3);
    InsertAtIndex(list, 5, 9);
    EXPECT_EQ(list, (Ints{7, 3, 4, 8, 0, 9}));
    EXPECT_THROW(InsertAtIndex(list, -1, 0), engine::OutOfRangeError);
}

TEST(Lists, GetOrAddAppendsPlainValuesAndNewObjects) {
    Ints list{1};
    EXPECT_EQ(GetOrAdd(list, IsEven, [] { return 2; }), 2);
    EXPECT_EQ(GetOrAdd(list, IsEven, [] { return 4; }), 2);
    EXPECT_EQ(list, (Ints{1, 2}));

    std::vector<std::shared_ptr<int>> objects{nullptr};
    // The null entry matches the predicate, but a null result counts as missing, so a new object
    // is appended.
    EXPECT_TRUE(GetOrAdd(objects, Item::IsNull));
    EXPECT_EQ(EnumerableIndexOf(objects, objects[1]), 1);
    // Pointers are compared, not the values they point to, so another int of the same value is not
    // found.
    EXPECT_EQ(EnumerableIndexOf(objects, std::make_shared<int>()), -1);
}

TEST(Lists, ChangingOneDuringAWalkIsAnError) {
    Ints list{1, 2};
    std::set<int> set{1, 2};
    // The walk must notice the change and throw before it uses an iterator that the resize has
    // made invalid.
    EXPECT_THROW(ForEach(list, [&](int n) { list.resize(100, n); }), engine::InvalidOperationError);
    EXPECT_THROW(ForEach(set, [&](int n) { set.erase(n); }), engine::InvalidOperationError);
    EXPECT_THROW(ForEach(AsSequence(list), [&](int) { list.clear(); }), engine::InvalidOperationError);

    list = {1, 2, 3};
    // Each item removes itself, and the list ends empty only if none is skipped. A plain walk by
    // index would miss the 2.
    SafeForEach(list, [&](int n) { std::erase(list, n); });
    EXPECT_TRUE(list.empty());
}

TEST(Lists, VisitsSeePositionsAndPartners) {
    Ints list{1, 2, 3};
    // The positions 0, 1 and 2 turn the list into {0, 2, 6}. The range then offers only 10 and 11,
    // so the third item has no partner and stays 6.
    ForEachIndex(list, [](int& n, int index) { n *= index; });
    ZipApply(list, IterTools::Range(10, 12), [](int& n, int other) { n += other; });
    EXPECT_EQ(list, (Ints{10, 13, 6}));
    // An error from the callback passes through, and the list keeps its items, as the next check
    // shows.
    EXPECT_THROW(Clear(list, [](int) { throw engine::Error("no"); }), engine::Error);
    EXPECT_EQ(SplitOnPredicate(list, IsEven), std::pair(Ints{10, 6}, Ints{13}));
}

TEST(Lists, ExtremesAndOrder) {
    const Ints list{5, 1, 4, 1};
    // Among equal minimums the first one wins.
    EXPECT_EQ(MinIndex(list), 1);
    EXPECT_EQ(MinIndex(Ints{5, 3, 3}, std::minus{}), 1);
    // For an even count this is the upper of the two middle values: 1, 1, 4, 5 gives 4.
    EXPECT_EQ(Median(list), 4);
    EXPECT_EQ(MaxObj(list, [](int n) { return n > 3 ? 1.0 : 0.0; }), 5);
    // NaN compares as neither larger nor smaller, so no item wins and the default is returned.
    EXPECT_EQ(MaxObj(list, [](int) { return NAN; }), 0);
    // The empty item has the lower score but cannot win.
    EXPECT_EQ(MinObj(std::vector<Maybe>{{}, 2}, [](Maybe n) { return n ? 9.0f : 0.0f; }), 2);
    EXPECT_TRUE(IsSortedAscending(Ints{-5, 2, 2, 3}));
    EXPECT_FALSE(IsSortedAscending(Ints{2, 1}));
    EXPECT_EQ(SecondLast(list), 4);
    EXPECT_THROW(SecondLast(Ints{1}), engine::OutOfRangeError);
    // The exact value is fixed here, so any change to the hash calculation fails this test.
    EXPECT_EQ(GetArrayHashCode(Ints{1, 2}), -176426893);
    EXPECT_EQ(GetAtIndexOrDefault(list, 4), 0);
    EXPECT_FALSE(EnumerableElementAt(list, -1));

    int item = 1;
    int index = 0;
    EXPECT_FALSE(TryGetItem(Ints{1, 3}, IsEven, item, index));
    // On failure the item is reset to its default and the index equals the number of items
    // searched.
    EXPECT_EQ(std::pair(item, index), std::pair(0, 2));
}

// The virtual members let typeid see the real type and let Clone copy it.
struct Shape {
    virtual ~Shape() = default;
    virtual std::shared_ptr<Shape> Clone() const { return std::make_shared<Shape>(); }
};

struct Circle : Shape {
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Circle>(); }
};

TEST(Lists, KnowRunTimeTypes) {
    auto shapes = MakeNew<std::shared_ptr<Shape>>(1);
    EXPECT_FALSE(FirstOfTypeOrDefault<Circle>(shapes));
    EXPECT_TRUE(AddNotNull(shapes, std::make_shared<Circle>()));
    EXPECT_EQ(FirstOfTypeOrDefault<Circle>(shapes), shapes[1]);
    // The copies keep their run-time types, so a Circle held as a Shape is cloned as a Circle.
    EXPECT_EQ(ToList(Types(Clone(shapes))), (std::vector<std::type_index>{typeid(Shape), typeid(Circle)}));
    shapes.emplace_back();
    // A null element cannot be cloned and is an error, not skipped.
    EXPECT_THROW(Clone(shapes), engine::ArgumentError);
}

TEST(Dictionaries, MergeKeepsTheFirstValue) {
    const Scores* missing = nullptr;
    // Null dictionaries are skipped, the first value of "b" stays, and the text keeps the order of
    // insertion, not of the alphabet.
    EXPECT_EQ(ToDebugString(Merge(missing, Scores{{"b", 1}}, missing, Scores{{"b", 2}, {"a", 2}})),
              "{b=1,a=2}");
    EXPECT_TRUE(Copy(missing).empty());
}

TEST(Dictionaries, NullValuesHaveNoText) {
    const std::map<int, Maybe> source{{1, std::nullopt}, {2, 5}};
    // A null value gives no text at all, which differs from an empty string. In the debug text it
    // leaves nothing after the equals sign.
    EXPECT_EQ(TryGetString(ToGeneric(source), "1"), std::nullopt);
    EXPECT_EQ(TryGetString(ToGeneric(source), "2"), "5");
    EXPECT_EQ(ToDebugString(ToStringVals(source)), "{1=,2=5}");
}

TEST(Dictionaries, GetOrAddAsksTheFactoryOnlyForAMissingKey) {
    engine::Engine run;
    Scores scores;
    // The result is a reference into the dictionary, so the increment changes the stored 1 to 2.
    GetOrAdd(scores, "a", [] { return 1; })++;
    EXPECT_EQ(GetOrAdd(scores, "a", [] { return 9; }), 2);

    engine::CompletionSource<int> slow;
    // The factory is still waiting when a second caller adds 3 under the same key. Once the slow
    // one completes, its 4 cannot be added, so its task fails and the 3 remains.
    const auto overtaken = GetOrAdd(&run, &scores, "b", [&] { return slow.GetTask(); });
    EXPECT_EQ(GetOrAdd(&run, &scores, "b", [] { return engine::FromResult(3); }).Result(), 3);
    slow.Complete(4);
    EXPECT_THROW(overtaken.Result(), engine::ArgumentError);
    EXPECT_EQ(GetOrDefault(scores, "b"), 3);
}

struct Stock : EngineSerializedDictionary<Maybe, int> {
    DESCRIBE(Stock, (EngineSerializedDictionary))
};

TEST(Dictionaries, SerializedOnesSkipNullKeysAndSurplusEntries) {
    Stock stock;
    stock[9] = 9;
    // Reading replaces the old content, so 9 disappears. The null key is skipped, the second 1
    // overwrites 5 with 7, and the key 2 has no value and is dropped.
    engine::ReadJsonText(engine::RefTo(stock), R"({"keyData":[1,null,1,2],"valueData":[5,6,7]})");
    EXPECT_EQ(engine::ToJsonText(engine::RefTo(stock)), R"({"keyData":[1],"valueData":[7]})");
}

TEST(Sets, UniteAndSubtract) {
    // Both sources are merged into {1, 2, 3}; the end of the range is exclusive.
    auto set = MakeHashSet<int>(Ints{1, 2}, IterTools::Range(2, 4));
    EXPECT_TRUE(ContainsAll(set, Ints{1, 3}));
    // Removing the 9, which is not there, is no error.
    RemoveRange(set, Ints{1, 2, 9});
    EXPECT_FALSE(ContainsAny(set, Ints{1, 2}));
    EXPECT_EQ(First(set), 3);
    EXPECT_THROW(First(MakeHashSet<int>()), engine::InvalidOperationError);
}

TEST(Queues, AreNeverReadPastTheirEnd) {
    auto queue = ToQueue(Ints{1, 2, 3});
    // Asking for too many throws before anything is taken, as the next call still gets 1 and 2.
    EXPECT_THROW(DequeueIntoList(queue, 4), engine::InvalidOperationError);
    EXPECT_EQ(DequeueIntoList(queue, 2), (Ints{1, 2}));
    EXPECT_EQ(DequeueOrDefault(queue), 3);
    EXPECT_EQ(PeekOrDefault(queue, [] { return 7; }), 7);

    auto stack = ToStack(Ints{1, 2});
    // A stack gives the last item first, and once it is empty the default 0.
    EXPECT_EQ(ToList(IterTools::Repeat([&] { return PopOrDefault(stack); }, 3)), (Ints{2, 1, 0}));
}

TEST(Queues, HighestPriorityLeavesFirstAndTiesInOrderOfArrival) {
    PriorityQueue<char, int> queue;
    // Larger numbers leave first. Both b and d have 2 and keep their order of arrival, then a and
    // c follow.
    for (const auto& [name, priority] : {std::pair('a', 1), {'b', 2}, {'c', 1}, {'d', 2}})
        queue.Enqueue(name, priority);
    std::string order;
    while (queue.Count() > 0) order += queue.Dequeue();
    EXPECT_EQ(order, "bdac");
    EXPECT_THROW(queue.Peek(), engine::OutOfRangeError);
}

TEST(RandomPicks, NeverRepeatAPosition) {
    engine::Engine run;
    // Asking for more than there are gives each item once; the variant with a default fills up
    // with it.
    EXPECT_THAT(GetListRandom(Ints{1, 2, 3}, 5), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(ToList(PickRandomOrDefault(Ints{1, 2}, 4, 0)), UnorderedElementsAre(1, 2, 0, 0));
    EXPECT_EQ(PickRandomOrDefault(Ints{}, 7), 7);
    // The upper bound is exclusive, so 7 is the only possible number.
    EXPECT_EQ(GetRandomListInt(2, 7, 8), (Ints{7, 7}));
    EXPECT_THROW(PickRandom(Ints{}), engine::InvalidOperationError);
    // The kind of error depends on the input: an empty sequence throws InvalidOperationError, an
    // empty vector OutOfRangeError.
    EXPECT_THAT([] { Choice(List<int>()); },
                testing::ThrowsMessage<engine::InvalidOperationError>("Sequence contains no elements"));
    EXPECT_THROW(Choice(Ints{}), engine::OutOfRangeError);

    // A copy of the source predicts the pick. Equal next numbers then show that Choice drew
    // exactly once.
    engine::Random game = run.random;
    const Ints list{10, 20, 30};
    EXPECT_EQ(Choice(list), list[game.Range(0, 3)]);
    EXPECT_EQ(run.random(), game());
}

TEST(RandomPicks, EachWalkShufflesAnewAndLeavesTheGameSourceAlone) {
    engine::Engine run;
    engine::Random before = run.random;
    const auto shuffled = Shuffle(IterTools::Range(20));
    // The shuffle happens on each walk, so two walks over the same object differ. Twenty items
    // make equal orders practically impossible.
    EXPECT_NE(ToList(shuffled), ToList(shuffled));
    // Choosing from a sequence must not draw from the game's source, unlike choosing from a
    // vector.
    Choice(List(1, 2, 3));
    EXPECT_EQ(run.random(), before());
}

TEST(RandomPicks, FollowTheirWeights) {
    engine::Engine run;
    Ints counts(4);
    for (int i = 0; i < 2000; ++i) {
        ++counts[Choice(IterTools::Range(4), Ints{0, 1, 3, 0})];
        ++counts[Choice(IterTools::Range(4), std::vector{0.0f, 0.1f, 0.3f, 0.0f})];
    }
    EXPECT_EQ(counts[0] + counts[3], 0);
    // Of 4000 draws in all, a weight of 1 out of 4 should get about 1000.
    EXPECT_NEAR(counts[1], 1000, 100);

    // With so small a weight, about half the draws round up to the total.
    const std::vector tiny{std::numeric_limits<float>::denorm_min(), 0.0f};
    // Even a draw equal to the total must give the item with weight and never the one with zero.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Choice(Ints{1, 2}, tiny), 1);
    const auto drawOftenWithAWeightMissing = [&] {
        // Three items have only two weights. The error appears only when a draw runs past both, so
        // one call could succeed; forty calls make a miss practically impossible.
        for (int i = 0; i < 40; ++i) Choice(Ints{1, 2, 3}, tiny);
    };
    EXPECT_THROW(drawOftenWithAWeightMissing(), engine::InvalidOperationError);

    EXPECT_THROW(Choice(Ints{1}, std::vector{0.0f}), engine::InvalidOperationError);
    // The only weight above zero belongs to no item.
    EXPECT_THROW(Choice(Ints{1}, Ints{0, 5}), engine::InvalidOperationError);
    EXPECT_THAT(
        [] { Choice(Ints{1, 2}, Ints{-1, 1}); },
        testing::ThrowsMessage<engine::InvalidOperationError>("Sequence contains no matching element"));
    // The sum of the weights would overflow an int, which must be reported and not wrap around.
    EXPECT_THROW(Choice(Ints{1, 2}, Ints{INT_MAX, 1}), engine::OutOfRangeError);
}

// The values are single bits, so they can be combined. Other numbers, such as 8, are valid values
// without a name.
enum class Paint { Red = 1, Green = 2, Blue = 4 };
DESCRIBE_ENUM(Paint, Red, Green, Blue)

Paint operator|(Paint a, Paint b) {
    return Paint{static_cast<int>(a) | static_cast<int>(b)};
}

// The parameter only selects the enumeration; its value is not used. The texts must match a
// value's whole text.
auto Attributes(Paint) {
    return EnumEnumerableExcludeAttribute{{"Red", "Green, Blue", "8"}};
}

TEST(Enumerations, AreExcludedByTheirText) {
    using enum Paint;
    std::vector<Paint> seen;
    ForEachWithoutExclusions(List(Red, Green, Red | Green, Green | Blue, Paint{8}),
                             [&](Paint paint) { seen.push_back(paint); });
    // Red | Green stays, since its text "Red, Green" is not on the list, although Red alone is.
    // Paint{8} has no name and is excluded by its number.
    EXPECT_EQ(seen, (std::vector{Green, Red | Green}));
}

TEST(Enumerations, AreWrittenByTheirNamesInDictionaryTexts) {
    using enum Paint;
    engine::OrderedMap<Paint, Paint> paints{{Red, Green | Blue}, {Paint{8}, Red}};
    // Combined values list their names, and a value without a name is written as its number.
    EXPECT_EQ(ToDebugString(paints), "{Red=Green, Blue,8=Red}");
    EXPECT_THAT([&] { Add(paints, Red, Blue); },
                testing::ThrowsMessage<engine::ArgumentError>(testing::EndsWith("Key: Red")));
}

}  // namespace
}  // namespace kivo
