#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AudioTest = test::EngineTest;

TEST_F(AudioTest, ASourceKeepsTimeByTheEngineAndHoldsWhilePaused) {
    auto& source =
        Spawn(R"({"AudioSource": {"clip": "sfx_engine", "pitch": 0.5}})").RequireComponent<AudioSource>();
    Time().scale = 0;
    source.Play();
    RunFor(1);
    System<Device>().SetPaused(true);
    EXPECT_TRUE(Audio().Heard().empty());
    System<Device>().SetPaused(false);
    source.Pause();
    RunFor(1);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3);
    source.Play();
    RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ABadFileIsNamed) {
    AddAsset("Broken.wav", "RIFF");
    EXPECT_THAT(test::ErrorOf([] { Assets().Load<AudioClip>("Broken"); }), testing::HasSubstr("Broken.wav"));
}

TEST_F(AudioTest, TheShippedLoopsHaveNoClickAtTheirSeam) {
    for (const char* key : {"BGM", "sfx_engine", "sfx_draw"}) {
        const std::vector<int16_t>& samples = Assets().Load<AudioClip>(key)->samples;
        int steepestNearby = 0;
        for (size_t i = 1; i < 50; ++i)
            steepestNearby = std::max(steepestNearby, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepestNearby) << key;
    }
    EXPECT_GE(Assets().Load<AudioClip>("BGM")->Length(), 30);
}

TEST(Mixing, LoopsWithoutAGapNeverClipsAndFadesOutWhatIsDropped) {
    const auto steady = std::make_shared<AudioClip>(std::vector<int16_t>(100, 16384));
    const auto voice = [&](uint64_t id) { return Voice{.id = id, .clip = steady, .loop = true}; };
    Mixer mixer;
    std::vector<float> output(512);

    mixer.SetVoices(std::vector{voice(1)});
    mixer.Render(output);
    EXPECT_THAT(output, testing::Each(testing::FloatEq(0.5f)));

    mixer.SetVoices(std::vector{voice(1), voice(2), voice(3)});
    mixer.Render(output);
    EXPECT_THAT(output, testing::Each(testing::AllOf(testing::Gt(0.9f), testing::Le(1))));

    mixer.SetVoices({});
    mixer.Render(output);
    EXPECT_GT(output.front(), 0.9f);
    EXPECT_LT(output.back(), 0.01f);
}

TEST(Speakers, StayClosedWithoutASoundCard) {
    Mixer mixer;
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Speaker(mixer).IsOpen());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(Speaker(mixer).IsOpen());
}

}  // namespace
}  // namespace engine
