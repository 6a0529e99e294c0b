// Feeds arbitrary bytes to the CSV reader and to every cell converter. They may refuse them with an
// engine::Error; any other exception, and anything the sanitizers see, is a fault.

#include <map>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/uuid.h"
#include "framework/tables/blueprint_reader_by_row.h"
#include "framework/tables/cells/byte_array_converter.h"
#include "framework/tables/cells/cell_types.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Flags { A = 1, B = 2 };
DESCRIBE_ENUM(Flags, A, B)

struct Inner {
    std::string B;
    std::optional<float> C;
    DESCRIBE(Inner, (), B, C)
};

// Nests a table inside a row, so that one CSV line fills both levels.
struct Outer {
    int A = 0;
    kivo::BlueprintByRow<std::string, Inner> Rows;
    DESCRIBE(Outer, (), A, Rows)
};

struct Table : kivo::GenericBlueprintReaderByRow<int, Outer> {
    DESCRIBE(Table, (GenericBlueprintReaderByRow))
};

// Catches engine::Error only. Any other exception leaves the fuzz entry point and ends the run as
// a crash.
void MayRefuse(const auto& action) {
    try {
        action();
    } catch (const engine::Error&) {
        return;
    }
}

template <class... T>
void ConvertAs(std::string_view cell) {
    const kivo::TypeConverterCache& converters = kivo::GetCsvSupport().converters;
    // Each type has its own MayRefuse, so a refusal by one converter does not keep the cell from
    // the next.
    for (const engine::Type* type : {&engine::TypeOf<T>()...}) {
        MayRefuse([&] {
            const engine::Instance value = type->Create();
            converters.Read(cell, value.GetRef());
            // Reached only when the read accepted the cell, so the writer sees just the values
            // that a reader can produce.
            converters.Write(value.GetRef());
        });
    }
}

void ReadTable(const std::string& csv) {
    MayRefuse([&] {
        Table table;
        table.DeserializeFromCsv(csv);
        table.SerializeToRawData();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    // A new engine for each input, set up before the table type is registered and the converters
    // are used.
    const engine::Engine run;
    engine::SetConsoleThreshold(engine::Severity::Exception);
    engine::Types().Add<Table>();

    ReadTable(std::string(input));
    // With a valid header in front, the bytes are read as rows, which random input would seldom
    // reach by itself.
    ReadTable("A,B,C\n" + std::string(input));
    ConvertAs<bool, char16_t, std::int8_t, int, std::uint64_t, float, double, kivo::Decimal, Flags, Bytes>(
        input);
    ConvertAs<engine::DateTime, engine::DateTimeOffset, engine::TimeSpan, engine::Uuid, kivo::Uri,
              engine::Vec3>(input);
    ConvertAs<kivo::ReadOnlyList<int>, std::array<float, 2>, std::map<int, std::string>,
              std::tuple<int, bool, Flags>, std::shared_ptr<Inner>>(input);

    // Added last, because it changes how Bytes is converted: the call above has used the default
    // converter, and the one below tries the same input as Base64.
    kivo::GetCsvSupport().converters.AddConverter<Bytes>(
        std::make_shared<kivo::ByteArrayConverter>(kivo::ByteArrayConverterOptions::Base64));
    ConvertAs<Bytes>(input);
    return 0;
}
