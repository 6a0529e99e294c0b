/*
 * Tests the audio service by what can be heard and by how many pooled sources are in use. GainsOf
 * lists the gains of the audible voices that play a clip, and SourcesTaken asks the object pool
 * how many AudioSource objects are out. Sounds load and fade over several frames, so requests are
 * followed by RunFor before the outcome is read. Checking both numbers catches a sound that has
 * fallen silent but never gave its source back.
 */
#include "framework/audio/audio_service.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/object_template.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/sound_setting.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioServiceTest : public test::FrameworkTest {
protected:
    AudioServiceTest() {
        StartFramework();
        // Lets the framework run before a test makes its first request.
        RunFrames();
    }

    static IAudioService& Service() { return AudioService::Instance(); }

    int SourcesTaken() const {
        return Get<ObjectPoolManager>().CountSpawned(
            engine::Assets().Load<engine::ObjectTemplate>("AudioSource"));
    }

    // Two sounds of the same clip give two entries, and silence gives an empty list.
    static std::vector<float> GainsOf(const std::string& key) {
        std::vector<float> gains;
        for (const engine::Voice& voice : engine::Audio().Heard()) {
            if (voice.clip == engine::Assets().Load<engine::AudioClip>(key)) gains.push_back(voice.gain);
        }
        return gains;
    }
};

TEST_F(AudioServiceTest, OneShotsOverlapAndReturnTheirSources) {
    Service().PlaySound("victory");
    Service().PlaySound("victory", false, 0.5f);
    // An unknown key logs an error and must not keep a source, so only two are counted below.
    Service().PlaySound("no_such_sound");
    RunFor(0.5);
    EXPECT_THAT(GainsOf("victory"), testing::UnorderedElementsAre(1, 0.5f));
    EXPECT_EQ(SourcesTaken(), 2);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("no_such_sound")));
    Service().StopAllSound();
    RunFrames();
    EXPECT_THAT(GainsOf("victory"), IsEmpty());
    // Silence comes within frames, but the return of the sources may take longer, so they are
    // counted only after two more seconds.
    RunFor(2);
    EXPECT_EQ(SourcesTaken(), 0);
}

TEST_F(AudioServiceTest, ARepeatedLoopWarnsAndTakesNoSecondSource) {
    Service().PlaySound("sfx_engine", true);
    // The second request comes before any frame has run, so a loop that is only requested must
    // already count as playing.
    Service().PlaySound("sfx_engine", true);
    RunFor(3);
    EXPECT_THAT(GainsOf("sfx_engine"), ElementsAre(1));
    EXPECT_EQ(SourcesTaken(), 1);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("You already played  looping - sfx_engine!!!!, do you want to play it again?"));
    Service().StopLoopingSound("sfx_engine");
    EXPECT_FALSE(Service().GetLoopingSound("sfx_engine"));
    // Stopping a loop returns its source at once, with no frame in between.
    EXPECT_EQ(SourcesTaken(), 0);
}

TEST_F(AudioServiceTest, ALoopStoppedWhileLoadingNeverStarts) {
    Service().PlaySound("sfx_engine", true);
    RunFrames();
    // This loop is stopped after frames have run, the next one in the same step as its request.
    // Neither may start when its clip arrives.
    Service().StopAllSound();
    Service().PlaySound("sfx_draw", true);
    Service().StopLoopingSound("sfx_draw");
    RunFor(1);
    EXPECT_THAT(engine::Audio().Heard(), IsEmpty());
    EXPECT_EQ(SourcesTaken(), 0);
}

TEST_F(AudioServiceTest, NewMusicCrossFadesAndAStoppedSourceIsForgotten) {
    // Without music the time is -1, which cannot be mistaken for music at its start.
    EXPECT_EQ(Service().GetPlayListTime(), -1);
    Service().PlayPlayList("BGM");
    RunFor(2);
    Service().PlayPlayList("victory");
    RunFor(0.5);
    // Half a second into the change both are audible, the old one below half and the new one above
    // it.
    EXPECT_THAT(GainsOf("BGM"), ElementsAre(testing::Lt(0.5f)));
    EXPECT_THAT(GainsOf("victory"), ElementsAre(testing::Gt(0.5f)));
    Service().StopPlayList();
    EXPECT_FALSE(Service().IsPlayingPlayList());
    // The fade-out has ended by now, and both music sources are back in the pool.
    RunFor(1.1);
    EXPECT_EQ(SourcesTaken(), 0);

    // The loop may be given a pooled source that has just played music. Stopping the music again
    // must not silence it, so the service may not remember sources it has returned.
    Service().PlaySound("sfx_engine", true);
    Service().StopPlayList(0);
    RunFor(2);
    EXPECT_THAT(GainsOf("sfx_engine"), ElementsAre(1));
}

TEST_F(AudioServiceTest, TheLatestMusicRequestWinsAtEveryStageOfTheFirst) {
    // From 0 to 4 frames pass between the two requests, so the second meets the first at different
    // points of its loading and start. Each round begins with a fresh launch, so nothing carries
    // over.
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        Relaunch();
        StartFramework();
        Service().PlayPlayList("victory", false, 1, 1, 100);
        RunFrames(frames);
        // The clip is passed ready loaded, so this request can overtake the first one while that
        // is still loading.
        Service().PlayPlayList(engine::Assets().Load<engine::AudioClip>("BGM"));
        RunFor(3);
        EXPECT_THAT(GainsOf("victory"), IsEmpty());
        EXPECT_THAT(GainsOf("BGM"), ElementsAre(1));
        EXPECT_EQ(SourcesTaken(), 1);
    }
}

TEST_F(AudioServiceTest, OnlyPersistentMusicOutlivesItsScene) {
    // The order matters: in the second round the persistent music still plays, so a request for
    // the same clip must also take away its persistence.
    for (const bool persist : {true, false}) {
        Service().PlayPlayList("BGM", false, 1, 1, 0, persist);
        RunFor(2);
        ChangeScene();
        RunFor(0.1);
        EXPECT_EQ(Service().IsPlayingPlayList(), persist);
        EXPECT_EQ(GainsOf("BGM").size(), persist ? 1u : 0u);
    }
}

TEST_F(AudioServiceTest, VolumesFollowTheRecordOnceItIsLoadedAndAPauseHoldsEverything) {
    auto& setting = Get<SoundSetting>();
    setting.MusicValue.Set(0.25f);
    Service().PlayPlayList("BGM");
    Service().PlaySound("sfx_engine", true);
    RunFor(2);
    // The stored value of 0.25 is not applied before the signal says that the record is loaded.
    EXPECT_THAT(GainsOf("BGM"), ElementsAre(1));
    Get<SignalBus>().Fire<UserDataLoadedSignal>();
    // Changed after the signal, so it must take effect through the setting alone.
    setting.SoundValue.Set(0.5f);

    const float time = Service().GetPlayListTime();
    Service().PauseEverything();
    RunFor(1);
    EXPECT_THAT(engine::Audio().Heard(), IsEmpty());
    // The time stands still during the pause, although a second has passed.
    EXPECT_EQ(Service().GetPlayListTime(), time);
    Service().ResumeEverything();
    RunFrames();
    EXPECT_THAT(GainsOf("BGM"), ElementsAre(0.25f));
    EXPECT_THAT(GainsOf("sfx_engine"), ElementsAre(0.5f));
}

}  // namespace
}  // namespace kivo
