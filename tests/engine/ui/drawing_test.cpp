/*
 * Draws interface widgets and compares pixels of the finished picture. The canvas is 540 by 960
 * with its middle at (270, 480), and places on it count upwards while picture rows count
 * downwards. Small pictures made in the tests cover slicing, filling, masking and the painter's
 * handling of sprites, while the kit sheet from the assets is checked as a whole at two sizes.
 */
#include "engine/assets/asset_database.h"
#include "engine/scene/object_template.h"
#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using test::LooksLike;

class UiDrawing : public test::UiTest {
protected:
    /// The kit, with a still spark above the car to show particles among the widgets.
    SceneObject& SpawnSheet() {
        // The spark hangs below the sheet's model and so moves and scales with it. Without speed
        // and with a life of 99 seconds it stays put, but it needs a frame to appear.
        SceneObject& sheet = Instantiate(*Assets().Load<ObjectTemplate>("UiKitSheet"));
        Spawn(
            R"({"position": [0, 95, 0], "ParticleSystem": {"burst": 1, "speed": [0, 0], "lifetime": [99, 99],
                  "size": [24, 24], "colors": ["#ff00ff"]}})",
            sheet.GetTransform().Find("model"));
        RunFrames();
        return sheet;
    }
};

TEST_F(UiDrawing, SlicesFillsMasksAndFadesReachThePicture) {
    // Red along the top and left, blue elsewhere. Cut at 10, the borders keep that width when the
    // picture grows from 30 to 200.
    AddAsset("frame.svg", R"(<svg width="30" height="30" data-slice="10">
        <rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="20" height="20" fill="#0000ff"/></svg>)");
    SpawnOnCanvas(R"({"RectTransform": {"anchor": "fill"}, "Image": {}, "children": [
        {"RectTransform": {"size": [200, 200]}, "Image": {"sprite": "frame", "fillAmount": 0.75}},
        {"RectTransform": {"at": [0, 300], "size": [20, 20]}, "Mask": {}, "CanvasGroup": {"alpha": 0.5},
         "children": [{"RectTransform": {"size": [99, 99]}, "Image": {"color": "#000000"}}]}]})");
    const Bitmap picture = test::Render();
    EXPECT_THAT(picture.At(178, 480), LooksLike("#ff0000"));
    EXPECT_THAT(picture.At(270, 388), LooksLike("#ff0000"));
    // 30 pixels from the left edge. Merely stretched, the red border would be 67 wide and reach
    // this point.
    EXPECT_THAT(picture.At(200, 575), LooksLike("#0000ff"));
    // The frame starts at x = 170 and is 200 wide. Three quarters of it end at 320, so the white
    // behind shows here.
    EXPECT_THAT(picture.At(321, 480), LooksLike("#ffffff"));
    // The mask spans x from 260 to 280, so this is the last column inside it. Black at half
    // strength over white gives the grey, and one pixel further the larger child is cut off.
    EXPECT_THAT(picture.At(279, 180), LooksLike("#808080"));
    EXPECT_THAT(picture.At(280, 180), LooksLike("#ffffff"));
}

// The atlas keeps its pages only on the graphics card, so what joins a page later goes there as a patch.
TEST_F(UiDrawing, PicturesAddedToAnUploadedPageReachThePicture) {
    AddAsset("red.svg", R"(<svg width="20" height="20"><rect width="20" height="20" fill="#ff0000"/></svg>)");
    AddAsset("blue.svg",
             R"(<svg width="20" height="20"><rect width="20" height="20" fill="#0000ff"/></svg>)");
    SpawnOnCanvas(R"({"RectTransform": {"size": [100, 100], "at": [-100, 0]}, "Image": {"sprite": "red"}})");
    // This picture has to be drawn before the blue one is added, since it is what uploads the
    // page.
    EXPECT_THAT(test::Render().At(170, 480), LooksLike("#ff0000"));
    SpawnOnCanvas(R"({"RectTransform": {"size": [100, 100], "at": [100, 0]}, "Image": {"sprite": "blue"}})");
    const Bitmap picture = test::Render();
    EXPECT_THAT(picture.At(170, 480), LooksLike("#ff0000"));
    EXPECT_THAT(picture.At(370, 480), LooksLike("#0000ff"));
}

// Were the painter to hold a sprite, the assets could never let it go, nor the painter its pictures.
TEST_F(UiDrawing, TheImagesGoneTheirSpriteGoes) {
    AddAsset("red.svg", R"(<svg width="20" height="20"><rect width="20" height="20" fill="#ff0000"/></svg>)");
    AddAsset("blue.svg",
             R"(<svg width="20" height="20"><rect width="20" height="20" fill="#0000ff"/></svg>)");
    // A weak pointer, so that the test itself does not keep the sprite alive.
    const std::weak_ptr<Sprite> red = Assets().Load<Sprite>("red");
    SceneObject& image =
        SpawnOnCanvas(R"({"RectTransform": {"size": [300, 300]}, "Image": {"sprite": "red"}})");
    EXPECT_THAT(test::Render().At(270, 480), LooksLike("#ff0000"));
    Destroy(image.GetTransform().Parent()->Object());
    // Destroying takes effect as frames run. Until then the image still uses its sprite, and
    // unloading would pass it over.
    RunFrames(2);
    Assets().UnloadUnused();
    EXPECT_TRUE(red.expired());

    // Its successor may well take its place in memory.
    SpawnOnCanvas(R"({"RectTransform": {"size": [300, 300]}, "Image": {"sprite": "blue"}})");
    EXPECT_THAT(test::Render().At(270, 480), LooksLike("#0000ff"));
}

TEST_F(UiDrawing, TextStaysSharpWhenMagnified) {
    SpawnOnCanvas(R"({"RectTransform": {"anchor": "fill"}, "Image": {"color": "#000000"}, "children": [
        {"RectTransform": {"size": [400, 400]}, "Text": {"text": "I", "size": 200}}]})");
    const Bitmap picture = test::Render(1080, 1920);
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < picture.width; ++x) {
        const float ink = picture.At(x, 960).r;
        // White on black, so the red channel tells how much ink a pixel has. Pixels of nearly full
        // ink count as solid, and those in between as blurred.
        if (ink > 0.03f) ++(ink > 0.97f ? solid : blurred);
    }
    // Drawn at twice the reference size, the stem is over 40 pixels wide. Letters enlarged from a
    // smaller picture would have softer edges than the four pixels allowed.
    EXPECT_GT(solid, 40);
    EXPECT_LE(blurred, 4) << "Each edge of the stem may take two pixels";
}

TEST_F(UiDrawing, TheKitAtTheReferenceSize) {
    SpawnSheet();
    const Bitmap picture = test::Render(540, 960);
    EXPECT_THAT(picture.At(228, 336), LooksLike("#62d63a", 0.1f));
    EXPECT_THAT(picture.At(430, 170), LooksLike("#ff00ff", 0.1f));
}

TEST_F(UiDrawing, TheKitAtTwiceTheSize) {
    SpawnSheet();
    const Bitmap picture = test::Render(1080, 1920);
    // The same two points as at the reference size, with both coordinates doubled.
    EXPECT_THAT(picture.At(456, 672), LooksLike("#62d63a", 0.1f));
    EXPECT_THAT(picture.At(860, 340), LooksLike("#ff00ff", 0.1f));
}

TEST_F(UiDrawing, ThePopup) {
    SpawnSheet().GetTransform().Find("samplePopup")->Object().SetActive(true);
    EXPECT_THAT(test::Render().At(75, 600), LooksLike("#fff6e2"));
}

TEST(Sprite, RefusesWhatIsNoPicture) {
    // The last opens like a proper picture but is never closed, and has two slice numbers where
    // the frame above has one.
    for (const char* bytes :
         {"", "not a picture", "<html>404</html>", R"(<svg width="9" height="9" data-slice="1 2">)"}) {
        EXPECT_THROW(Sprite::FromBytes(bytes), FormatError) << bytes;
    }
}

}  // namespace
}  // namespace engine
