/*
 * Runs the engine several times over one folder and checks what the program cache leaves there.
 * The picture shows whether drawing still works, while file times and contents show whether a
 * program was loaded or written anew. The folder belongs to the fixture, so it outlives the engine
 * restarts within a test.
 */
#include "engine/render/program_cache.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/device/display.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LooksLike;

std::string Read(const fs::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, which then fails the comparison with the kept content.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, std::string_view content) {
    // The stream is a temporary, so the file is closed, and its content written out, by the end of
    // this statement.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

/// Each run draws a red square on blue, keeping its programs in one folder.
class ProgramCacheTest : public test::EngineTest {
protected:
    // The folder and the display size are set again after each restart and before the first
    // picture, since drawing is what fills the folder.
    Color DrawInANewRun() {
        RestartEngine();
        System<ProgramCache>().folder = cache.Path();
        System<Display>() = {.width = 100, .height = 100};
        Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "background": "#0000ff"}})");
        Spawn(R"({"rotation": [0, 0, 10], "MeshRenderer": {"material": {"lit": false, "color": "#ff0000"},
                  "model": {"shapes": [{"shape": "Quad", "size": [4, 4]}]}}})");
        return test::Render().At(50, 50);
    }

    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files(fs::directory_iterator(cache.Path()), {});
        // A directory is listed in no particular order. Sorting lets two listings be compared and
        // keeps an index on the same file.
        std::ranges::sort(files);
        return files;
    }

    test::TempDir cache;
};

TEST_F(ProgramCacheTest, ALaterRunLoadsWhatWasKeptAndCompilesAfreshWhatIsDamaged) {
    EXPECT_THAT(DrawInANewRun(), LooksLike("#ff0000"));
    const std::vector<fs::path> files = Kept();
    // The three kinds of damage below need a file each, so the test must stop here if there are
    // fewer.
    ASSERT_GE(files.size(), 3U);

    // What is loaded is not written again.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& file : files) fs::last_write_time(file, longAgo);
    EXPECT_THAT(DrawInANewRun(), LooksLike("#ff0000"));
    EXPECT_EQ(Kept(), files);
    for (const fs::path& file : files) EXPECT_EQ(fs::last_write_time(file), longAgo) << file;

    std::vector<std::string> wholes;
    for (const fs::path& file : files) wholes.push_back(Read(file));
    // The damage is half a file, an empty file and a whole file of the wrong program. The last has
    // nothing wrong in itself, so it can be told only by what it belongs to.
    Write(files[0], wholes[0].substr(0, wholes[0].size() / 2));
    Write(files[1], "");
    // Another program's file under this one's name.
    Write(files[2], wholes[0]);
    EXPECT_THAT(DrawInANewRun(), LooksLike("#ff0000"));
    // Equal bytes show that the damaged files were replaced, not just passed over. This relies on
    // a program giving the same bytes each time it is compiled.
    for (std::size_t damaged = 0; damaged < 3; ++damaged) EXPECT_EQ(Read(files[damaged]), wholes[damaged]);
}

TEST_F(ProgramCacheTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysNothing) {
    // A plain file at the folder's path stops the folder from being made whatever rights the user
    // running the test has.
    Write(cache.Path() / "programs", "a file where the folder would go");
    RestartEngine();
    System<ProgramCache>().folder = cache.Path() / "programs";
    System<Display>() = {.width = 100, .height = 100};
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "background": "#0000ff"}})");
    EXPECT_THAT(test::Render().At(50, 50), LooksLike("#0000ff"));
    EXPECT_TRUE(fs::is_regular_file(cache.Path() / "programs"));
    EXPECT_EQ(Kept().size(), 1U);
}

}  // namespace
}  // namespace engine
