#pragma once

#include <gmock/gmock.h>

#include "engine/render/bitmap.h"

namespace test {

/// Draws the run as it stands. If DRIVLO_TEST_SHOTS names a folder, the picture is also saved there, under
/// the test's name, to be looked at.
engine::Bitmap Render();
/// The same, after giving the display that size.
engine::Bitmap Render(int width, int height);

/// Matches a colour whose red, green and blue each lie within `tolerance` of "#rrggbb".
testing::Matcher<engine::Color> LooksLike(std::string_view color, float tolerance = 0.02f);

}  // namespace test
