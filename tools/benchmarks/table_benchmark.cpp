/*
 * Measures how the time to read a CSV table grows with its rows, from a thousand to a million. The
 * text is built before the timed loop, which reads it repeatedly into the same table.
 */
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "framework/tables/blueprint_reader_by_row.h"

namespace {

struct CarRecord {
    int Id = 0;
    std::string Name;
    float Speed = 0;
    bool IsRare = false;
    std::vector<int> Prices;
    engine::Vec2 Size;

    DESCRIBE(CarRecord, (), Id, Name, Speed, IsRare, Prices, Size)
};

struct CarBlueprint : kivo::GenericBlueprintReaderByRow<int, CarRecord> {
    DESCRIBE(CarBlueprint, (GenericBlueprintReaderByRow))
};

void ReadSixColumns(benchmark::State& state) {
    const engine::Engine run;
    engine::Types().Add<CarBlueprint>();
    std::string csv = "Id,Name,Speed,IsRare,Prices,Size\n";
    // Row 7 becomes 7,Car 7,7.5,true,"10,7",1.5|4. The quotes keep the comma of the price list
    // inside one cell.
    for (int row = 0; row < state.range(); ++row)
        csv += fmt::format("{0},Car {0},{0}.5,true,\"10,{0}\",1.5|4\n", row);

    CarBlueprint table;
    for (auto _ : state) table.DeserializeFromCsv(csv);
    // Also fails if repeated reads add up instead of replacing the rows.
    if (std::ssize(table) != state.range()) state.SkipWithError("Rows are missing");
    state.SetComplexityN(state.range());
}
BENCHMARK(ReadSixColumns)
    ->RangeMultiplier(10)
    ->Range(1'000, 1'000'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
