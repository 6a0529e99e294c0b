/*
 * Builds WAV files byte by byte and checks how they are loaded, streamed, mixed and timed. The
 * small writers nest: samples and format become chunks, and chunks become a file, so a case can
 * leave out, reorder or cut any part. Source tests run on engine time, while mixer tests render
 * straight into a buffer and compare samples.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AudioTest = test::EngineTest;

// Lowest byte first, as WAV files store numbers: 258 in two bytes becomes 2, 1.
std::string Little(std::uint32_t number, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> 8 * i & 0xFF);
    return text;
}

std::string Chunk(std::string_view id, std::string_view body) {
    // A body of odd length gets a padding byte that the stored size does not count.
    return std::string(id) + Little(static_cast<std::uint32_t>(body.size()), 4) + std::string(body) +
           std::string(body.size() % 2, '\0');
}

std::string Format(int channels, int bits, int rate = 24000) {
    // After the PCM tag and channels come the rate, bytes per second, bytes per frame and bits.
    // For 16-bit mono at 24000 the two derived ones are 48000 and 2.
    return Chunk("fmt ", Little(1, 2) + Little(channels, 2) + Little(rate, 4) +
                             Little(rate * channels * bits / 8, 4) + Little(channels * bits / 8, 2) +
                             Little(bits, 2));
}

std::string Samples(const std::vector<int16_t>& samples) {
    std::string bytes;
    for (const int16_t sample : samples) bytes += Little(static_cast<std::uint16_t>(sample), 2);
    return Chunk("data", bytes);
}

std::string Wav(const std::string& chunks) {
    // The stored size counts the four letters of WAVE as well as the chunks.
    return "RIFF" + Little(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

TEST_F(AudioTest, ASourceKeepsTimeByTheEngineAndHoldsWhilePaused) {
    auto& source =
        Spawn(R"({"AudioSource": {"clip": "sfx_engine", "pitch": 0.5}})").RequireComponent<AudioSource>();
    // With game time frozen, the source must still advance.
    Time().scale = 0;
    source.Play();
    RunFor(1);
    System<Device>().SetPaused(true);
    EXPECT_TRUE(Audio().Heard().empty());
    System<Device>().SetPaused(false);
    source.Pause();
    RunFor(1);
    // One second at pitch 0.5 plays half a second of the clip, and the paused second adds nothing.
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3);
    source.Play();
    // Brings the clip to 0.95 seconds, and the next run to 1.05, so its end must lie between the
    // two.
    RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ABadFileIsNamed) {
    AddAsset("Broken.wav", "RIFF");
    EXPECT_THAT(test::ErrorOf([] { Assets().Load<AudioClip>("Broken"); }), testing::HasSubstr("Broken.wav"));
}

TEST_F(AudioTest, OnlyMonoSixteenBitSamplesAfterTheirFormatAreRead) {
    // The first case puts a three-byte chunk in front, so a reader that ignores padding loses its
    // place. The second is cut after two of four samples and must yield those two, whatever size
    // its header states.
    const struct {
        std::string file;
        std::string error;
        std::vector<int16_t> samples;
        int rate = 24000;
    } cases[] = {
        {Wav(Chunk("LIST", "odd") + Format(1, 16, 8000) + Samples({1, -2, 3})), "", {1, -2, 3}, 8000},
        {Wav(Format(1, 16) + Samples({1, -2, 3, 4}).substr(0, 12)), "", {1, -2}},
        {"RIFF\x04\0\0\0WAVX", "no RIFF WAVE header", {}},
        {Wav(Format(2, 16) + Samples({1, 2})), "16-bit mono", {}},
        {Wav(Format(1, 8) + Samples({1, 2})), "16-bit mono", {}},
        {Wav(Samples({1, 2}) + Format(1, 16)), "no samples", {}},
        {Wav(Format(1, 16) + Samples({})), "no samples", {}},
        {Wav(Format(1, 16).substr(0, 12)), "format is cut short", {}},
        {Wav(Format(1, 16, 0) + Samples({1})), "samples per second", {}},
    };
    for (int i = 0; const auto& [file, error, samples, rate] : cases) {
        const std::string key = fmt::format("Case{}", i++);
        AddAsset(key + ".wav", file);
        if (!error.empty()) {
            EXPECT_THAT(test::ErrorOf([&] { Assets().Load<AudioClip>(key); }), testing::HasSubstr(error))
                << key;
            continue;
        }
        const auto clip = Assets().Load<AudioClip>(key);
        EXPECT_EQ(clip->samples, samples) << key;
        EXPECT_EQ(clip->samplesPerSecond, rate) << key;
    }
}

TEST_F(AudioTest, ALongSoundIsHeardFromItsFileAsIfItWereHeld) {
    // Longer than the limit for clips held in memory, so loading must give a stream and no
    // samples.
    std::vector<int16_t> tune(AudioClip::kLongestHeld + 9000);
    for (std::size_t i = 0; i < tune.size(); ++i)
        tune[i] = static_cast<int16_t>(12000 * std::sin(0.01 * static_cast<double>(i)) +
                                       static_cast<double>(i % 7));
    AddAsset("Tune.wav", Wav(Chunk("LIST", "x") + Format(1, 16) + Samples(tune)));
    const auto streamed = Assets().Load<AudioClip>("Tune");
    ASSERT_TRUE(streamed->stream);
    EXPECT_TRUE(streamed->samples.empty());
    const auto held = std::make_shared<AudioClip>(tune);
    EXPECT_EQ(streamed->Length(), held->Length());

    // Two voices of the one clip, at different places, one going round its end.
    const auto heard = [&](const std::shared_ptr<AudioClip>& clip) {
        // A new mixer for each clip, so both start from the same state and the outputs can be
        // compared exactly.
        Mixer mixer;
        mixer.SetVoices(std::vector{
            Voice{.id = 1, .clip = clip, .time = clip->Length() - 0.1, .pitch = 1.37f, .loop = true},
            Voice{.id = 2, .clip = clip, .time = 1, .gain = 0.5f}});
        std::vector<float> output(48000 / 4);
        mixer.Render(output);
        // Only this second buffer is returned. The looping voice starts 0.1 seconds before the end
        // and, at pitch 1.37, goes round after about 0.07.
        mixer.Render(output);
        return output;
    };
    EXPECT_EQ(heard(streamed), heard(held));

    // A file that is cut short is heard as silence past its end.
    Mixer mixer;
    mixer.SetVoices(std::vector{Voice{.id = 1, .clip = streamed}});
    std::vector<float> output(48000);
    mixer.Render(output);
    std::filesystem::resize_file(streamed->stream->file, 100);
    mixer.SetVoices(std::vector{Voice{.id = 1, .clip = streamed}});
    // Only the last buffer is checked, so sound read before the cut may still play out first.
    for (int i = 0; i < 8; ++i) mixer.Render(output);
    EXPECT_THAT(output, testing::Each(0.0f));
}

TEST_F(AudioTest, TheShippedLoopsHaveNoClickAtTheirSeam) {
    for (const char* key : {"BGM", "sfx_engine", "sfx_draw"}) {
        const auto clip = Assets().Load<AudioClip>(key);
        ClipReader samples(*clip);
        int steepestNearby = 0;
        for (std::ptrdiff_t i = 1; i < 50; ++i)
            steepestNearby = std::max(steepestNearby, std::abs(samples[i] - samples[i - 1]));
        // The step from the last sample back to the first may be no bigger than the steepest step
        // among the opening samples.
        EXPECT_LE(std::abs(samples[0] - samples[clip->Count() - 1]), steepestNearby) << key;
    }
    EXPECT_GE(Assets().Load<AudioClip>("BGM")->Length(), 30);
}

TEST(Mixing, LoopsWithoutAGapNeverClipsAndFadesOutWhatIsDropped) {
    // 16384 is half of full scale, so one voice gives 0.5. The clip has 100 samples and the buffer
    // 512, so a gap at the loop would show as a dip.
    const auto steady = std::make_shared<AudioClip>(std::vector<int16_t>(100, 16384));
    const auto voice = [&](uint64_t id) { return Voice{.id = id, .clip = steady, .loop = true}; };
    Mixer mixer;
    std::vector<float> output(512);

    mixer.SetVoices(std::vector{voice(1)});
    mixer.Render(output);
    EXPECT_THAT(output, testing::Each(testing::FloatEq(0.5f)));

    mixer.SetVoices(std::vector{voice(1), voice(2), voice(3)});
    mixer.Render(output);
    // Three voices add up to 1.5, which must be held to 1 at most while staying loud from the
    // first sample.
    EXPECT_THAT(output, testing::Each(testing::AllOf(testing::Gt(0.9f), testing::Le(1))));

    mixer.SetVoices({});
    mixer.Render(output);
    // Dropped voices start from their old level and are almost silent by the end of one buffer,
    // instead of stopping at once.
    EXPECT_GT(output.front(), 0.9f);
    EXPECT_LT(output.back(), 0.01f);
}

TEST(Speakers, StayClosedWithoutASoundCard) {
    Mixer mixer;
    // SDL picks its audio driver by this variable, so it must be set before each Speaker is made.
    // The value "dummy" stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Speaker(mixer).IsOpen());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(Speaker(mixer).IsOpen());
}

}  // namespace
}  // namespace engine
