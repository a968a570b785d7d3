/*
 * Checks the sound manager by listening to the mixed output instead of asking it what it plays.
 * Music and effects are tones of different pitch, so the loudness of each can be measured while
 * both sound. The fixture puts the tones and a small sound table into the resources, and the tests
 * then start, stop, duck and mute sounds by row number or name.
 */
#include "support/engine/sound.h"

#include "client/fx/sound/sound_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

constexpr float musicPitch = 200;
constexpr float effectPitch = 1000;

struct Sounds : ClientFixture {
    Sounds() {
        const std::string effect = MakeTone(effectPitch, 1);
        AddBundle("Sound", {{"tune.wav", MakeTone(musicPitch, 1)},
                            {"horn.wav", effect},
                            {"hit_1.wav", effect},
                            {"hit_2.wav", effect},
                            {"step.wav", effect}});
        // The rows are numbered 1 to 4 and the tests play them by that number. Row 3 names "hit",
        // for which there is no file of that name, just the variants hit_1 and hit_2.
        AddText("SoundConfig", "header\nskipped\n1|tune|1|1|50|0|1\n2|horn|1|0|50|10|1\n3|hit|2|0|"
                               "100|100|2\n4|step|1|0|100|100|99");
        LoadNow({"Sound", "SoundConfig"});
        ConfigManager::CreateInstance([](const std::string& name) {
            return ResourceManager::Instance().GetConfigText(name);
        });
    }

    float Hear(float pitch) {
        // A change to the sounds needs frames to reach the output, so they run before the
        // measurement.
        RunFrames();
        return HearTone(pitch).x;
    }

    SoundManager& sound = SoundManager::Instance();
};

TEST_F(Sounds, MusicReturnsHoweverADuckingEffectEnds) {
    sound.PlayMusic(1);
    const float full = Hear(musicPitch);
    ASSERT_GT(full, 0.1f);
    // Switching sound off has to come last: it refuses later effects, so a round after it could
    // not duck the music. The check after the loop relies on it still being off, and expects a
    // refused effect to leave the music at full volume.
    const std::function<void()> endings[] = {[&] { RunFor(1.1); }, [&] { sound.Stop(2); },
                                             [&] { sound.SetIsSound(false); }};
    for (const auto& end : endings) {
        sound.PlayDucking(2);
        EXPECT_NEAR(Hear(musicPitch), full / 2, 0.005f);
        EXPECT_GT(Hear(effectPitch), 0.1f);
        end();
        EXPECT_NEAR(Hear(musicPitch), full, 0.005f);
        EXPECT_LT(Hear(effectPitch), 0.002f);
    }
    EXPECT_FALSE(sound.PlayDucking(2));
    EXPECT_NEAR(Hear(musicPitch), full, 0.005f);

    sound.Pause(SoundType::Music);
    EXPECT_LT(Hear(musicPitch), 0.002f);
    sound.Play(SoundType::Music);
    EXPECT_NEAR(Hear(musicPitch), full, 0.005f);
    sound.SetIsMusic(false);
    EXPECT_LT(Hear(musicPitch), 0.002f);
}

TEST_F(Sounds, VariantsShareTheirRowsLimitAndOnlyANaturalEndCallsBack) {
    std::string calls;
    const auto first = sound.PlaySound(3, false, [&] { calls += "first"; });
    // Two plays fill the row, whichever variants were picked, so the third is refused. Stopping
    // the first runs no callback. The second ends by itself within the 1.5 seconds, and its
    // callback finds room to play the row again, which leaves "second" as the whole text.
    sound.PlaySound(3, false, [&] { calls += sound.PlaySound(3) ? "second" : "refused"; });
    EXPECT_THAT(first->id, testing::AnyOf("hit_1", "hit_2"));
    EXPECT_FALSE(sound.PlaySound(3));
    SoundManager::Stop(*first);
    sound.PlaySound("horn", 1);
    RunFor(1.5);
    EXPECT_EQ(calls, "second");
    EXPECT_TRUE(sound.IsPlaying("horn"));
    sound.Clear();
    EXPECT_EQ(sound.ActiveSoundCount(), 0);
    EXPECT_FALSE(sound.PlaySound("nothing"));
    EXPECT_EQ(CountLogged("Can not found sound: nothing!"), 1);
}

TEST_F(Sounds, AtTheCapOnlyAMoreImportantEffectGetsIn) {
    sound.PlayMusic(1);
    const auto oldest = sound.PlaySound(4);
    RunFrames();
    // Starts at 1 because the oldest effect already holds a place. The music takes none, or the
    // last of these plays would be refused.
    for (int i = 1; i < SoundManager::soundNumLimit; ++i) ASSERT_TRUE(sound.PlaySound(4));
    EXPECT_FALSE(sound.PlaySound(4));
    EXPECT_EQ(CountLogged("Total Sound Effect Still Off Limit! Count: 20"), 1);
    EXPECT_TRUE(sound.PlaySound(2));
    EXPECT_TRUE(oldest->isRemove);
    // One effect of row 4 went and the one of row 2 came, so the number stays at 20.
    EXPECT_EQ(sound.ActiveSoundCount(), 20);
}

} // namespace

} // namespace tarnwick
