/*
 * Starts looping tones through AudioSource and measures them in the finished mix, to check volume,
 * pitch, panning, delay, pausing, voice limits and lost clips. A test changes the source and then
 * calls Hear, which runs frames first so that the change is in the mix, and reads the strength of
 * one frequency, left in x and right in y.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/bundle.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/sound.h"

namespace tarnwick {
namespace {

constexpr float silence = 0.002f;

struct Audio : EngineFixture {
    AudioSource& MakeSource() {
        AudioSource& made = *SceneObject::Create("source").AddComponent<AudioSource>();
        made.clip = sounds->Load<AudioClip>("Tone");
        made.loop = true;
        return made;
    }

    Vector2 Hear(float frequency = 440) {
        RunFrames();
        return HearTone(frequency);
    }

    // Must stand before source: members are initialised in order, and MakeSource loads its clip
    // from this bundle.
    Ref<Bundle> sounds =
        OpenBundle("Sounds", {{"Tone.wav", MakeTone(440, 0.5f)}, {"Bad.wav", "RIFF"}});
    AudioSource& source = MakeSource();
};

TEST_F(Audio, MixFollowsVolumePitchAndPlace) {
    source.Play();
    const float full = Hear().x;
    EXPECT_GT(full, 0.2f);
    source.volume = 0.5f;
    EXPECT_NEAR(Hear().x, full / 2, 0.01f);
    // Twice the pitch moves the 440 Hz tone to 880 Hz, so the test listens there from now on.
    source.pitch = 2;
    EXPECT_NEAR(Hear(880).x, full / 2, 0.01f);

    source.spatialBlend = 1;
    source.GetNode().SetPosition({4, 0, 0});
    const Vector2 fromTheRight = Hear(880);
    EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);
    EXPECT_LT(fromTheRight.y, full / 2);
}

TEST_F(Audio, WaitsPausesAndEnds) {
    source.loop = false;
    source.Play(1);
    EXPECT_LT(Hear().x, silence);
    RunFor(1);
    EXPECT_GT(Hear().x, 0.2f);

    source.Pause();
    // Switching the object off and on during a pause must not lose the paused sound, which Resume
    // then carries on.
    source.Owner().SetActive(false);
    EXPECT_LT(Hear().x, silence);
    source.Owner().SetActive(true);
    source.Resume();
    EXPECT_GT(Hear().x, 0.2f);

    AudioDevice::Instance().RenderMix(0.3);
    RunFrames();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, LeastImportantSourceLosesItsVoice) {
    source.priority = 200;
    source.Play();
    // With source itself this asks for one voice more than there are. Its priority of 200 makes it
    // the one to give way, and a second Play cannot win a voice back.
    for (int i = 0; i < AudioDevice::voiceCount; ++i) MakeSource().Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, UnloadedClipFallsSilentAndBadOneIsReported) {
    EXPECT_FALSE(sounds->Load("Bad"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Sounds/Bad.wav")));
    source.Play();
    // The clip goes while it is still playing.
    sounds->Unload(true);
    EXPECT_LT(Hear().x, silence);
}

} // namespace
} // namespace tarnwick
