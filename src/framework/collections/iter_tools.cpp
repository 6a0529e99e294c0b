/*
 * Decides when a zip stops, and makes the lazy ranges that count up by one.
 */
#include "framework/collections/iter_tools.h"

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {

bool detail::ZipContinues(ZipEnd end, std::size_t reached, std::size_t inputs) {
    // Has to come first: for a zip of no inputs, 0 of 0 would pass the next test and the zip would
    // never end.
    if (reached == 0) return false;
    if (reached == inputs) return true;
    if (end == ZipEnd::Strict) throw engine::InvalidOperationError("The number of items is different");
    return end == ZipEnd::Longest;
}

Sequence<int> IterTools::Range(int start, int stop) {
    return Sequence<int>([start, stop](WalkScope&) -> Steps<int> {
        for (int number = start; number < stop; ++number) co_yield number;
    });
}

Sequence<int> IterTools::Range(int stop) {
    return Range(0, stop);
}

}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
