/*
 * Draws small scenes and compares single pixels with colours worked out by hand. The fixture's
 * orthographic camera shows ten units across 100 pixels, so world positions translate directly
 * into pixels, and a test spawns its objects, asks for a colour, changes something and asks again.
 * Some tests look at state instead of pixels, such as mesh bounds, error texts, particle counts
 * and camera positions. The camera belongs to the engine run in which the fixture was built, so a
 * test that restarts the engine has to spawn another.
 */
#include "engine/render/renderer.h"

#include "engine/device/display.h"
#include "engine/device/graphics_context.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using test::LooksLike;
using testing::AllOf;
using testing::HasSubstr;

/// A blue view of 100 by 100 pixels that shows -5..5 on both axes.
class RenderTest : public test::EngineTest {
protected:
    // Members are initialised before this body runs, so the camera below already exists when the
    // display gets its size. Nothing has been drawn by then.
    RenderTest() { System<Display>() = {.width = 100, .height = 100}; }

    // The square covers -2..2 on both axes, which is pixels 30 to 70. The text in `more` is pasted
    // into the JSON ahead of the next member, so it must end with a comma.
    static SceneObject& SpawnSquare(std::string_view color, float z, std::string_view more = "") {
        return Spawn(fmt::format(R"({{"position": [0, 0, {}], {} "MeshRenderer": {{
            "material": {{"lit": false, "color": "{}"}}, "model": {{"shapes": [{{"shape": "Quad", "size": [4, 4]}}]}} }} }})",
                                 z, more, color));
    }

    // One unit is ten pixels, and rows count downwards while world y points up: (3, 0) is pixel
    // (80, 50) and (0, 4) is pixel (50, 10). Each call draws a new picture.
    static Color ColorAt(Vec2 world) {
        return test::Render().At(static_cast<int>(50 + world.x * 10), static_cast<int>(50 - world.y * 10));
    }

    Camera& camera =
        Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "background": "#0000ff"}})")
            .RequireComponent<Camera>();
};

TEST_F(RenderTest, NothingTouchesTheGraphicsCardBeforeAFrameIsDrawn) {
    SpawnSquare("#ff0000", 0);
    RunFrames(2);
    // FindSystem can answer with null, so asking does not itself bring the graphics context to
    // life.
    EXPECT_EQ(Engine::Current().FindSystem<GraphicsContext>(), nullptr);
}

TEST_F(RenderTest, NearHidesFarAndGlassBlendsOverBoth) {
    // The glass is spawned first although it must be blended last, so the order of spawning cannot
    // give the right picture. White at 128/255 over red leaves red full and lifts green and blue
    // to about half, hence #ff8080.
    SpawnSquare("#ffffff80", -2);
    SpawnSquare("#ff0000", 0);
    SpawnSquare("#00ff00", 1);
    // These three black squares are nearer than the glass and would cover it. Each must stay
    // unseen for its own reason: a layer the camera does not show, being inactive, or facing away.
    SpawnSquare("#000000", -3, R"("layer": 5,)");
    SpawnSquare("#000000", -3, R"("active": false,)");
    SpawnSquare("#000000", -3, R"("rotation": [0, 180, 0],)");
    EXPECT_THAT(ColorAt({0, 0}), LooksLike("#ff8080"));
    EXPECT_THAT(ColorAt({3, 0}), LooksLike("#0000ff"));
    EXPECT_THAT(ColorAt({0, 4}), LooksLike("#0000ff"));
}

TEST_F(RenderTest, HardEdgesAreSmoothedAndFacesAndSkyKeepTheirColours) {
    SpawnSquare("#ffffff", 0, R"("rotation": [0, 0, 10],)");
    const Bitmap picture = test::Render();
    EXPECT_THAT(picture.At(50, 50), LooksLike("#ffffff"));
    EXPECT_THAT(picture.At(95, 5), LooksLike("#0000ff"));

    // Without smoothing, each column that the gently sloping top edge crosses goes from sky to face at once.
    int smoothed = 0;
    // Turned by 10 degrees, the top edge passes the middle column near row 30 and moves about 5
    // rows over these 30 columns, so it stays within rows 20 to 39. Both its ends lie outside the
    // columns.
    for (int x = 35; x < 65; ++x) {
        for (int y = 20; y < 40; ++y) {
            const Color color = picture.At(x, y);
            if (color.r > 0.1f && color.r < 0.9f) {
                ++smoothed;
                break;
            }
        }
    }
    // Not all 30 columns need to count, since in some the edge runs so close to a pixel's border
    // that hardly any mixing shows.
    EXPECT_GE(smoothed, 20);
}

TEST_F(RenderTest, FogThickensByItsMode) {
    SpawnSquare("#000000", 0);
    // The square is black and 10 units from the camera, so its grey is the share of white fog.
    // Linear gives (10 - 5) / (25 - 5) = 0.25, or #40. Exponential gives 1 - exp(-0.05 * 10) =
    // 0.39, or #64. Squared gives 1 - exp(-0.25) = 0.22, or #38.
    for (const auto& [mode, expected] : {std::pair{FogMode::Linear, "#404040"},
                                         {FogMode::Exponential, "#646464"},
                                         {FogMode::ExponentialSquared, "#383838"}}) {
        System<Renderer>().environment.fog = {true, Color(), mode, 0.05f, 5, 25};
        EXPECT_THAT(ColorAt({0, 0}), LooksLike(expected));
    }
}

TEST_F(RenderTest, TheSkyRunsFromTopToBottomAndGrayscaleDrainsEverything) {
    Spawn(R"({"Atmosphere": {"sky": {"colors": ["#00ff00", "#000000"]}}})");
    SpawnSquare("#ff0000", 0);
    // Height 2.5 is a quarter of the way down the picture, which leaves three quarters of the
    // green: 0.75 * 255 = 191, or #bf. At -2.5 a quarter is left, #40.
    EXPECT_THAT(ColorAt({4, 2.5f}), LooksLike("#00bf00"));
    EXPECT_THAT(ColorAt({4, -2.5f}), LooksLike("#004000"));

    SceneObject& effect = Spawn(R"({"GrayscaleEffect": {}})");
    RunFor(1);
    // Grey is weighted by how bright each colour looks: red gives 0.299 * 255 = 76, or #4c, and
    // the sky's green 0.587 * 191 = 112, or #70.
    EXPECT_THAT(ColorAt({0, 0}), LooksLike("#4c4c4c"));
    EXPECT_THAT(ColorAt({4, 2.5f}), LooksLike("#707070"));
    effect.SetActive(false);
    EXPECT_THAT(ColorAt({0, 0}), LooksLike("#ff0000"));
}

TEST_F(RenderTest, ATextureStandsUpright) {
    // Only the upper left quarter is painted. A picture upside down would swap the two colours
    // checked below, and the unpainted part shows the background because the material blends.
    AddAsset("Flag.svg", R"(<svg width="8" height="8"><rect width="4" height="4" fill="#00ff00"/></svg>)");
    auto& material = SpawnSquare("#ffffff", 0).RequireComponent<MeshRenderer>().material;
    material.texture = Asset<Texture>("Flag");
    material.blend = Blend::Transparent;
    EXPECT_THAT(ColorAt({-1, 1}), LooksLike("#00ff00"));
    EXPECT_THAT(ColorAt({-1, -1}), LooksLike("#0000ff"));
}

TEST_F(RenderTest, AFarTextureShowsTheMeanOfItsPixels) {
    // Each row has an odd number of pixels, so the rows begin with white and black in turn, and
    // over 64 rows exactly half the pixels are white.
    Bitmap checks = Bitmap::Blank(63, 64);
    for (std::size_t pixel = 0; pixel < checks.pixels.size() / 4; ++pixel) {
        const bool isWhite = (pixel % 63 + pixel / 63) % 2 == 0;
        const auto place = checks.pixels.begin() + static_cast<std::ptrdiff_t>(pixel * 4);
        std::fill_n(place, 3, isWhite ? 255 : 0);
        place[3] = 255;
    }
    // At a tenth of its size the square is 4 pixels wide, so about 16 texture pixels fall on each
    // one. The mean is of the stored values; a mean of the light itself would be near #bcbcbc.
    auto& square = SpawnSquare("#ffffff", 0, R"("scale": [0.1, 0.1, 1],)");
    square.RequireComponent<MeshRenderer>().material.texture =
        std::make_shared<Texture>(checks, Texture::Sampling{.mipmaps = true});
    EXPECT_THAT(ColorAt({0, 0}), LooksLike("#808080"));
}

TEST_F(RenderTest, AShadowFallsOnlyOnReceivers) {
    auto& ground = SpawnSquare("#ffffff", 0).RequireComponent<MeshRenderer>();
    Spawn(
        R"({"position": [2, 0, -1], "BlobShadow": {"direction": [0, 0, 1], "size": [4, 1], "reach": 2, "color": "#000000"}})");
    EXPECT_THAT(ColorAt({1.5f, 0}), LooksLike("#ffffff"));
    ground.receivesShadows = true;
    // The ground lies one unit along a reach of two, and the expected colour is halfway to black.
    // The point at y = 1 is beside the narrow shadow, and the one at x = 2.5 is past the edge of
    // the ground, where the background stays as it was.
    EXPECT_THAT(ColorAt({1.5f, 0}), LooksLike("#808080"));
    EXPECT_THAT(ColorAt({1.5f, 1}), LooksLike("#ffffff"));
    EXPECT_THAT(ColorAt({2.5f, 0}), LooksLike("#0000ff"));
}

TEST_F(RenderTest, ALineHasRoundEndsAndCorners) {
    // The repeated point makes a piece without length, which has no direction of its own and must
    // not spoil the corner.
    Spawn(R"({"LineRenderer": {"width": 2, "points": [[-3, 0], [2, 0], [2, 0], [2, 3]]}})");
    for (const Vec2& inside : {Vec2(-3.7f, 0), Vec2(2.5f, -0.5f), Vec2(2, 3.7f)}) {
        EXPECT_THAT(ColorAt(inside), LooksLike("#ffffff"));
    }
    // With a half width of 1, these points are about 1.27 from the end and 1.2 from the corner.
    // Square ends or a pointed corner would cover them.
    for (const Vec2& outside : {Vec2(-3.9f, 0.9f), Vec2(2.85f, -0.85f)})
        EXPECT_THAT(ColorAt(outside), LooksLike("#0000ff"));
}

TEST_F(RenderTest, ASubtreeLiesOverTheWorldWithinTheScissor) {
    SpawnSquare("#ff0000", -5);
    SceneObject& preview = SpawnSquare("#00ff00", 0, R"("layer": 5,)");
    System<Renderer>().overlay.Add({this, [&] {
                                        // The scissor leaves the right half. There the green
                                        // square mixes evenly with the red one, although it lies
                                        // farther away and in a layer the camera leaves out.
                                        SetScissor(Rect{{50, 0}, {100, 100}});
                                        System<Renderer>().DrawSubtree(preview.GetTransform(),
                                                                       camera.WorldToEye(),
                                                                       camera.Projection(), 0.5f);
                                    }});
    EXPECT_THAT(ColorAt({1, 0}), LooksLike("#808000"));
    EXPECT_THAT(ColorAt({-1, 0}), LooksLike("#ff0000"));
}

TEST_F(RenderTest, AMeshCanChangeAndOutliveItsRun) {
    const auto mesh = std::make_shared<Mesh>(MakeQuad({2, 2}));
    SpawnSquare("#ff0000", 0).RequireComponent<MeshRenderer>().SetMesh(mesh);
    EXPECT_THAT(ColorAt({3, 0}), LooksLike("#0000ff"));
    mesh->Set(MakeQuad({8, 8}));
    EXPECT_THAT(ColorAt({3, 0}), LooksLike("#ff0000"));

    // The mesh is held by the test and so lives on, but the graphics context that drew it belongs
    // to the old run. The new one has to receive the mesh again.
    RestartEngine();
    Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
    SpawnSquare("#00ff00", 0).RequireComponent<MeshRenderer>().SetMesh(mesh);
    EXPECT_THAT(test::Render(100, 100).At(50, 50), LooksLike("#00ff00"));
}

TEST_F(RenderTest, ScreenPointsAgreeWithThePictureAndWithRays) {
    camera.GetTransform().SetEulerAngles({10, -12, 0});
    SpawnSquare("#ff0000", 0, R"("scale": 0.2,)");
    for (const bool isOrthographic : {true, false}) {
        camera.orthographic = isOrthographic;
        const Bitmap picture = test::Render(80, 120);
        const Vec3 screen = camera.WorldToScreenPoint({});
        // Screen points count upwards from the bottom and picture rows downwards from the top,
        // hence the subtraction.
        EXPECT_THAT(picture.At(static_cast<int>(screen.x), 120 - static_cast<int>(screen.y)),
                    LooksLike("#ff0000"));
        EXPECT_LT(glm::length(camera.ScreenToWorldPoint(screen)), 1e-4);
        const Ray ray = camera.ScreenPointToRay(screen);
        // Follows the ray to where z is 0. The screen point came from the origin, so the ray must
        // pass through it there.
        EXPECT_LT(glm::length(ray.At(-ray.origin.z / ray.direction.z)), 1e-3);
    }
}

TEST_F(RenderTest, GroundThatReachesBehindTheCameraIsNotCulled) {
    camera.orthographic = false;
    // Scaled to 40 by 40 and laid flat, the square runs from z = -30 to 10 with the camera at -10,
    // one unit above it. Corners behind the camera have no proper place on the screen, so culling
    // by them alone could drop the ground.
    SpawnSquare("#ff0000", -10, R"("rotation": [90, 0, 0], "scale": 10,)")
        .GetTransform()
        .SetPosition({0, -1, -10});
    EXPECT_THAT(test::Render().At(2, 97), LooksLike("#ff0000"));
}

TEST_F(RenderTest, AModelRepeatsMirrorsAndIncludes) {
    AddAsset("Brick.json", R"({"shapes": [{"shape": "Box", "position": [0, 0, 2]}]})");
    const auto& wall = Spawn(R"({"MeshRenderer": {"model": {"shapes": [
        {"model": "Brick", "repeat": {"count": 3, "offset": [2, 0, 0]}, "mirror": "z"}]}}})")
                           .RequireComponent<MeshRenderer>();
    // The unit box at z = 2 repeats at x = 0, 2 and 4, so x ends at 4.5. Its mirror image at z =
    // -2 takes the near side to -2.5.
    EXPECT_EQ(wall.WorldBounds().min, Vec3(-0.5f, -0.5f, -2.5f));
    EXPECT_EQ(wall.WorldBounds().max, Vec3(4.5f, 0.5f, 2.5f));
    EXPECT_EQ(Instantiate(wall.Object()).RequireComponent<MeshRenderer>().GetMesh(), wall.GetMesh());
}

TEST_F(RenderTest, ABadModelNamesItsFileAndShape) {
    AddAsset("Flat.json", R"({"shapes": [{}, {"shape": "Extrude", "points": [[0, 0], [1, 1]]}]})");
    AddAsset("Loop.json", R"({"shapes": [{"model": "Loop"}]})");
    EXPECT_THAT(test::ErrorOf([] { Spawn(R"({"MeshRenderer": {"model": "Flat"}})"); }),
                AllOf(HasSubstr("Flat.json"), HasSubstr("shapes[1]")));
    EXPECT_THAT(test::ErrorOf([] { Model::Parse("Loop"); }), HasSubstr("includes itself"));
}

TEST_F(RenderTest, ParticlesBurstWhereTheyArePlacedFlowAndDieOut) {
    // A copy of the game's random numbers from before the effect. If its next number still matches
    // at the end, the particles drew none from the game's sequence.
    const Random untouched = GameRandom();
    SceneObject& effect = Spawn(
        R"({"ParticleSystem": {"burst": 5, "rate": 10.5, "lifetime": [2, 2], "speed": [0, 0], "size": [1, 1]}})");
    const auto& particles = effect.RequireComponent<ParticleSystem>();
    // Moved after spawning but before the first frame. The particles have no speed, so a burst
    // made too early would stay at the origin.
    effect.GetTransform().SetPosition({3, 3, 0});
    RunFor(1.5);
    // The burst of 5 and 10 from the flow, which is one second's worth at 10.5 a second. The last
    // is born within that second and lives for 2, so none is left after 3.1 seconds.
    EXPECT_EQ(particles.ParticleCount(), 15U);
    EXPECT_THAT(ColorAt({3, 3}), LooksLike("#ffffff"));
    EXPECT_THAT(ColorAt({0, 0}), LooksLike("#0000ff"));
    RunFor(1.6);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(GameRandom()(), Random(untouched)());
}

TEST_F(RenderTest, TheRigFollowsAtAnyFrameRateAndBlendsToAHigherPriority) {
    camera.Object().AddComponent<CameraRig>();
    Transform& car = Spawn("{}").GetTransform();
    auto& follow = Spawn(R"({"FollowCamera": {"damping": [1, 0, 0]}})").RequireComponent<FollowCamera>();
    follow.target = car;
    for (const double rate : {30, 144}) {
        framesPerSecond = rate;
        car.SetPosition({});
        // Puts the camera at the car at once, so the second frame rate does not start from where
        // the first ended.
        follow.Snap();
        car.SetPosition({100, 7, 0});
        RunFor(0.5);
        // The expected 90 fits a distance that shrinks to a hundredth in one second, and so to a
        // tenth in half: 100 * 0.01^0.5 = 10 is left. The axes without damping arrive at once.
        EXPECT_LT(glm::distance(camera.GetTransform().Position(), {90, 7, -10}), 0.01);
    }

    auto& fixed = Spawn(R"({"FollowCamera": {"priority": 1}})").RequireComponent<FollowCamera>();
    RunFor(0.5);
    // Half of the 90 where the camera stood when the blend began. Had the blend started from a
    // camera that was still following, it would be nearer to 50.
    EXPECT_NEAR(camera.GetTransform().Position().x, 45, 1);
    RunFor(0.6);
    EXPECT_EQ(camera.GetTransform().Position(), Vec3());

    fixed.shakeAmplitude = 0.3f;
    RunFrames();
    EXPECT_THAT(glm::length(camera.GetTransform().Position()), AllOf(testing::Gt(0), testing::Lt(0.5)));
}

}  // namespace
}  // namespace engine
