/*
 * Renders red world text before an orthographic camera with a blue background and reads two
 * pixels.
 */
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using WorldTextTest = test::EngineTest;

TEST_F(WorldTextTest, IsCentredOnItsObjectInItsMaterialsColour) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "background": "#0000ff"}})");
    Spawn(R"({"WorldText": {"text": "OHO", "size": 8, "material": {"color": "#ff0000"}}})");
    const Bitmap picture = test::Render(400, 200);
    EXPECT_THAT(picture.At(200, 100), test::LooksLike("#ff0000")) << "The bar of the H";
    // This point lies between the uprights of the H, where the background must show through.
    EXPECT_THAT(picture.At(200, 70), test::LooksLike("#0000ff"));
}

}  // namespace
}  // namespace engine
