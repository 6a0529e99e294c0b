/*
 * Keeps a two-dimensional array in one flat vector and offers it as cells, lazy walks and nested
 * vectors. `Offset` checks the bounds and turns x and y into an index for both forms of `At`,
 * through which the functions outside the class reach the cells. The walks build their positions
 * with `IterTools::Product` and hand them to `CellsAt`, which reads a cell when the walk gets to
 * it.
 */
#pragma once

#include <vector>

#include "framework/collections/iter_tools.h"
#include "framework/collections/lazy.h"

namespace kivo {

/// A two-dimensional array. The row at x has `Height` cells, and the column at y has `Width`.
template <class T>
class Grid {
public:
    Grid(int width, int height) : width_(width), height_(height) {
        if (width < 0 || height < 0)
            throw engine::OutOfRangeError("A grid cannot be {} by {}", width, height);
        cells_.resize(static_cast<std::size_t>(width) * height);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Throws `OutOfRangeError` outside the grid.
    decltype(auto) At(int x, int y) { return cells_[Offset(x, y)]; }
    decltype(auto) At(int x, int y) const { return cells_[Offset(x, y)]; }

private:
    std::size_t Offset(int x, int y) const {
        if (x < 0 || x >= width_ || y < 0 || y >= height_)
            throw engine::OutOfRangeError("No cell [{}, {}]", x, y);
        // The cells of a row lie side by side: in a grid 3 wide and 4 high, [2, 1] is at 2 * 4 + 1
        // = 9.
        return static_cast<std::size_t>(x) * height_ + y;
    }

    int width_;
    int height_;
    std::vector<T> cells_;
};

namespace detail {

/// The cells at the lazy `positions`, keeping the grid as `AsSequence` keeps a container.
template <class G>
auto CellsAt(G&& grid, Sequence<std::pair<int, int>> positions) {
    // The tuple only refers to a grid passed as an lvalue, which must then outlive the sequence,
    // but takes over a temporary one.
    return Select(positions, [kept = std::tuple<G>(std::forward<G>(grid))](int x, int y) {
        return std::as_const(std::get<0>(kept)).At(x, y);
    });
}

}  // namespace detail

/// Lazy: every cell, row by row.
template <class G>
auto XYIter(G&& array) {
    const auto positions =
        IterTools::Product(IterTools::Range(array.Width()), IterTools::Range(array.Height()));
    return detail::CellsAt(std::forward<G>(array), positions);
}

template <class G>
auto ValuesAtX(G&& array, int x) {
    // An x outside the grid throws from `At` once the walk reaches a cell, not here.
    const auto positions = IterTools::Product(List(x), IterTools::Range(array.Height()));
    return detail::CellsAt(std::forward<G>(array), positions);
}

template <class G>
auto ValuesAtY(G&& array, int y) {
    const auto positions = IterTools::Product(IterTools::Range(array.Width()), List(y));
    return detail::CellsAt(std::forward<G>(array), positions);
}

// `val` takes no part in deduction, so a plain 0 can fill a `Grid<float>`.
template <class T>
void SetValuesAtX(Grid<T>& array, int x, const std::type_identity_t<T>& val) {
    for (int y = 0; y < array.Height(); ++y) array.At(x, y) = val;
}

template <class T>
void SetValuesAtY(Grid<T>& array, int y, const std::type_identity_t<T>& val) {
    for (int x = 0; x < array.Width(); ++x) array.At(x, y) = val;
}

/// Throws `InvalidOperationError` unless there are rows and all are equally long.
template <class T>
Grid<T> To2DArray(const std::vector<std::vector<T>>& source) {
    // The outer index becomes x: {{1, 2, 3}, {4, 5, 6}} gives a width of 2 and a height of 3.
    const auto [isRectangular, height] = AllSame(Select(source, std::ranges::ssize));
    if (!isRectangular) throw engine::InvalidOperationError("The given jagged array is not rectangular");
    Grid<T> grid(Count(source), static_cast<int>(height));
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) grid.At(x, y) = source[x][y];
    }
    return grid;
}

template <class T>
std::vector<std::vector<T>> ToJaggedArray(const Grid<T>& source) {
    // A grid of width 0 gives no rows, which `To2DArray` refuses to turn back.
    std::vector<std::vector<T>> rows;
    for (int x = 0; x < source.Width(); ++x) rows.push_back(ToList(ValuesAtX(source, x)));
    return rows;
}

}  // namespace kivo
