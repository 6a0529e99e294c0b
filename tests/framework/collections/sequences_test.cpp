/*
 * Checks the lazy sequence helpers, the query functions and the grid conversions against small
 * inputs whose results can be worked out by hand. The order of work shows through Traced, whose
 * sequences append a letter to a string owned by the test as they advance and as they are
 * released. Some tests collect a whole walk with ToList or Count; others take a walk from Open and
 * step it with Next and Release to stop it midway.
 */
#include <climits>

#include <gmock/gmock.h>

#include "framework/collections/arrays.h"
#include "framework/collections/grid.h"
#include "framework/collections/lists.h"
#include "framework/collections/queries.h"

namespace kivo {
namespace {

using namespace IterTools;
using Ints = std::vector<int>;
using Rows = std::vector<Ints>;
using Pairs = std::vector<std::pair<int, char>>;
using Maybe = std::optional<int>;

/// Counts 1 to `length`, noting each advance as its name in lower case and its release in upper case.
// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
Sequence<int> Traced(std::string& trace, char name, int length, bool failsToRelease = false) {
    // The string is captured by reference and the other arguments by value, so the string must
    // outlive the sequence and its walks.
    return Sequence<int>([=, &trace](WalkScope& scope) -> Steps<int> {
        // Registered ahead of the loop, so a walk abandoned after its first element still notes
        // its release. The letter is written before the throw, so a failing release leaves its
        // mark too.
        scope.OnRelease([=, &trace] {
            trace += static_cast<char>(name - 'a' + 'A');
            if (failsToRelease) throw engine::FormatError("stuck");
        });
        // The comma operator appends the letter before the bound is tested, so the step that finds
        // the end is noted as well: length 2 gives aaa for two values.
        for (int i = 1; trace += name, i <= length; ++i) co_yield i;
    });
}
// NOLINTEND(*-capturing-lambda-coroutines)

TEST(Sequences, AreLazyRewalkableAndKeepTemporaries) {
    std::string trace;
    const auto doubled = Select(Traced(trace, 'a', 2), [](int n) { return 2 * n; });
    EXPECT_EQ(trace, "");
    EXPECT_EQ(ToList(doubled), (Ints{2, 4}));
    EXPECT_EQ(ToList(doubled), (Ints{2, 4}));
    EXPECT_EQ(trace, "aaaAaaaA");

    Ints live{1};
    // The lvalue is read through a reference, so the 2 pushed afterwards takes part: 1 + 10 and 2
    // + 20. The temporary has to be kept inside the sequence, or the walk would read a destroyed
    // vector.
    const auto zipped = Zip(live, Ints{10, 20}, std::plus{});
    live.push_back(2);
    EXPECT_EQ(ToList(zipped), (Ints{11, 22}));
}

TEST(Sequences, ReleaseTheirInputsInTheStatedOrder) {
    std::string trace;
    const auto zip = Zip(Traced(trace, 'a', 5), Traced(trace, 'b', 5, true), Traced(trace, 'c', 5)).Open();
    zip.Next();
    // Separate arguments are released last to first, and the failure of b does not keep a from
    // being released: CBA. The exception still reaches the caller, and the walk is over.
    EXPECT_THROW(zip.Release(), engine::FormatError);
    EXPECT_FALSE(zip.Next());
    EXPECT_EQ(std::exchange(trace, ""), "abcCBA");

    const auto rows =
        Zip(std::vector{Traced(trace, 'a', 5), Traced(trace, 'b', 5, true), Traced(trace, 'c', 5)}).Open();
    rows.Next();
    // A vector of sequences is released first to last, and here the failure of b ends the
    // releasing, so no C appears.
    EXPECT_THROW(rows.Release(), engine::FormatError);
    EXPECT_EQ(trace, "abcAB");
}

TEST(Sequences, ReleaseWhenAbandonedOrFailing) {
    std::string trace;
    EXPECT_EQ(*Cycle(Traced(trace, 'a', 5)).begin(), 1);
    EXPECT_EQ(std::exchange(trace, ""), "aA");

    const auto strict = StrictZip(Traced(trace, 'a', 1), Traced(trace, 'b', 2)).Open();
    EXPECT_TRUE(strict.Next());
    // After ab, the second step advances a, which ends and is released, then b, which still has a
    // value. That mismatch throws, and b is released on the way out.
    EXPECT_THROW(strict.Next(), engine::InvalidOperationError);
    EXPECT_EQ(std::exchange(trace, ""), "abaAbB");

    ToList(Zip(Traced(trace, 'a', 1), Traced(trace, 'b', 2)));
    EXPECT_EQ(trace, "abaAB") << "the second input is not advanced once the first has ended";
}

TEST(Sequences, ZipsAndProducts) {
    EXPECT_EQ(ToList(ZipLongest(Range(1, 3), std::string("a"))), (Pairs{{1, 'a'}, {2, 0}}));
    EXPECT_EQ(ToList(Zip(Rows{{1, 2}, {3, 4, 5}})), (Rows{{1, 3}, {2, 4}}));
    EXPECT_EQ(ToList(ZipLongest(Rows{{1}, {3, 4}})), (Rows{{1, 3}, {0, 4}}));
    EXPECT_THROW(ToList(StrictZip(Rows{{1}, {3, 4}})), engine::InvalidOperationError);
    EXPECT_EQ(ToList(Product(Rows{{1, 2}, {0}, {8, 9}})), (Rows{{1, 0, 8}, {1, 0, 9}, {2, 0, 8}, {2, 0, 9}}));
    EXPECT_EQ(
        ToList(Product(Range(2), Range(2), Range(2), [](int a, int b, int c) { return 4 * a + 2 * b + c; })),
        ToList(Range(8)));
    EXPECT_EQ(Count(Product(Range(2), 3)), 8);
    EXPECT_EQ(Count(Product(Rows{{1}, {}})), 0);
    EXPECT_EQ(ToList(Range(INT_MAX - 1, INT_MAX)), Ints{INT_MAX - 1});
}

TEST(Sequences, OfNoInputsEnd) {
    EXPECT_EQ(Count(Zip(Rows{})), 0);
    EXPECT_EQ(Count(StrictZip(Rows{})), 0);
    EXPECT_EQ(ToList(Product(Range(2), -1)), Rows{Ints{}});
}

TEST(Sequences, Reshape) {
    // A step of -2 selects like 2, and a step of 0 yields the first element alone. TakeSame does
    // not count two empty keys as the same, so it stops after one element. CurveOrder climbs
    // through every other element and comes back through the rest: 1, 3, 5, then 4, 2.
    const std::pair<Sequence<int>, Ints> cases[] = {
        {EveryNthElement(Range(5), -2), {0, 2, 4}},
        {EveryNthElement(Range(5), 0), {0}},
        {EnsureMinLength(List(1, 2), 4), {1, 2, 0, 0}},
        {NullIndices(List<Maybe>(1, std::nullopt, 0, std::nullopt)), {1, 3}},
        {Take(Cycle(List(1, 2)), 5), {1, 2, 1, 2, 1}},
        {Cycle(List<int>()), {}},
        {TakeLast(Range(3), 2), {1, 2}},
        {TakeLast(Ints{1, 2}, INT_MIN), {}},
        {IgnoreRepeats(List(0, 0, 1, 0)), {0, 1, 0}},
        {TakeSame(List(1, 3, 2, 5), [](int n) { return n % 2; }), {1, 3}},
        {TakeSame(List(1, 1), [](int) { return Maybe(); }), {1}},
        {CurveOrder(Ints{1, 2, 3, 4, 5}), {1, 3, 5, 4, 2}},
        {CurveOrder(Ints{1, 2, 3, 4}), {1, 3, 4, 2}},
        {kivo::Repeat(7, -1), {}},
        {ToEnumerable<int>(std::tuple(1, 2)), {1, 2}},
        {LimitGroups(GroupBy(Range(1, 7), [](int n) { return n % 2; }), Item::S), {1, 2, 4}},
    };
    for (const auto& [sequence, expected] : cases) EXPECT_EQ(ToList(sequence), expected);

    // Two empty values in a row are both kept, whereas the second 1 is dropped as a repeat.
    EXPECT_EQ(ToList(IgnoreRepeats(List<Maybe>(std::nullopt, std::nullopt, 1, 1, std::nullopt))),
              (std::vector<Maybe>{std::nullopt, std::nullopt, 1, std::nullopt}));
    EXPECT_EQ(Count(NonNull<Maybe>(1, std::nullopt)), 1);
    EXPECT_EQ(ToList(GetPrevAndCurrentPairs(List(1, 2))), (std::vector<PrevAndCurrent<int>>{{0, 1}, {1, 2}}));
    EXPECT_THROW(ToList(ToEnumerable<int>(std::tuple(1, 'a'))), std::bad_any_cast);
}

TEST(Sequences, EnumerateKeepsCountingAcrossWalks) {
    const auto numbered = Enumerate(List('a'), 5);
    EXPECT_EQ(ToList(numbered), (Pairs{{5, 'a'}}));
    // The counter belongs to the sequence and not to the walk, so the second walk goes on from 6.
    EXPECT_EQ(ToList(numbered), (Pairs{{6, 'a'}}));
}

TEST(Sequences, DepthFirstAsksForChildrenOnlyWhenMovingOn) {
    const std::map<int, Ints> tree{{0, {1, 2}}, {1, {3}}};
    int asked = 0;
    const auto visits = DepthFirstTraversal(0, [&](int node) {
        ++asked;
        return tree.contains(node) ? &tree.at(node) : nullptr;
    });
    ToList(Take(visits, 1));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ToList(visits), (std::vector<NodeAndLevel<int>>{{0, 0}, {1, 1}, {3, 2}, {2, 1}}));
}

TEST(Sequences, QueriesUnpackPairs) {
    const Pairs pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}};
    const auto isTwo = [](int number, char) { return number == 2; };
    const auto isNine = [](int number, char) { return number == 9; };
    const auto number = [](int first, char) { return first; };
    EXPECT_EQ(First(pairs, isTwo).second, 'a');
    EXPECT_EQ(Last(pairs, isTwo).second, 'c');
    EXPECT_THROW(Single(pairs, isNine), engine::InvalidOperationError);
    EXPECT_THROW(SingleOrDefault(pairs, isTwo), engine::InvalidOperationError);
    EXPECT_EQ(FirstOrDefault(pairs, isNine), LastOrDefault(pairs, isNine));
    EXPECT_FALSE(All(pairs, isTwo));
    // The sort is stable: b has key 1 and comes first, then a and c keep their order under key 2.
    EXPECT_EQ(Unzip(OrderBy(pairs, number)).second, (std::vector{'b', 'a', 'c'}));
    EXPECT_EQ(Split(pairs, isTwo).second, (Pairs{{1, 'b'}}));
    EXPECT_EQ(Aggregate(pairs, std::string(), [](auto text, int n, char c) { return text.append(n, c); }),
              "aabcc");
    EXPECT_EQ(Max(pairs, number), 2);
    EXPECT_EQ(Min(pairs, [](int n, char) { return n == 1 ? Maybe() : n; }), 2);
    EXPECT_THROW(Min(Pairs{}, number), engine::InvalidOperationError);
    EXPECT_THAT([&] { ToDictionary(pairs); },
                testing::ThrowsMessage<engine::ArgumentError>(testing::EndsWith("Key: 2")));
}

TEST(Grids, ReadAndWriteRowsAndColumns) {
    Grid<int> grid = To2DArray(Rows{{1, 2, 3}, {4, 5, 6}});
    // The column is a live view: taken before the writes, it still yields the 0 written into row 0
    // afterwards.
    const auto column = ValuesAtY(grid, 1);
    SetValuesAtX(grid, 0, 0);
    SetValuesAtY(grid, 2, 9);
    EXPECT_EQ(ToList(column), (Ints{0, 5}));
    EXPECT_EQ(ToList(XYIter(Grid(grid))), (Ints{0, 0, 9, 4, 5, 9}));
    EXPECT_EQ(ToJaggedArray(To2DArray(Rows{{}, {}})), (Rows{{}, {}}));
    EXPECT_THROW(SetValuesAtX(grid, 2, 0), engine::OutOfRangeError);
    EXPECT_THROW(To2DArray(Rows{{1, 2}, {3}}), engine::InvalidOperationError);
    EXPECT_THROW(To2DArray(Rows{}), engine::InvalidOperationError);
}

}  // namespace
}  // namespace kivo
