/*
 * Captures the running engine's picture and matches colours found in it. Both Render functions end
 * in the same capture, which is saved to a file if the environment asks for it.
 */
#include "support/pictures.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/device/display.h"
#include "engine/render/renderer.h"

namespace test {
namespace {

// The largest channel difference decides, not their sum: 0.01 off in all three channels still
// matches 0.02. Alpha is ignored.
MATCHER_P2(IsNear, text, tolerance, "looks like " + text) {
    const engine::Color expected = engine::Color::Parse(text).value();
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= tolerance;
}

}  // namespace

engine::Bitmap Render() {
    engine::Bitmap picture = engine::System<engine::Renderer>().Capture();
    if (const char* folder = std::getenv("DRIVLO_TEST_SHOTS")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}.{}.{}x{}.png", test.test_suite_name(), test.name(), picture.width,
                                       picture.height);
        // Names of parameterised tests contain slashes, which would be read as folders.
        std::ranges::replace(name, '/', '.');
        // A second picture of the same size in the same test gets the same file name.
        picture.SavePng(std::filesystem::path(folder) / name);
    }
    return picture;
}

engine::Bitmap Render(int width, int height) {
    auto& display = engine::System<engine::Display>();
    // The new size stays in force for later pictures too.
    display.width = width;
    display.height = height;
    return Render();
}

testing::Matcher<engine::Color> LooksLike(std::string_view color, float tolerance) {
    return IsNear(std::string(color), tolerance);
}

}  // namespace test
