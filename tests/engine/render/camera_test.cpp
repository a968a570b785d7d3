/*
 * Renders small scenes and checks pixels, to cover coordinate conversion, drawing into targets,
 * image effects, camera clearing, screenshots and a restart of the engine. Most tests set up the
 * fixture's camera and a few sprites, let Drawn run the drawing and return a pixel, then change
 * one thing and draw again. Tests that care about GPU memory compare the count of GPU objects
 * between such drawings.
 */
#include "base/files.h"
#include "engine/render/image_effect.h"
#include "render_fixture.h"

namespace tarnwick {
namespace {

using Cameras = RenderFixture;

// Inverts the picture by way of a temporary target of half the screen's size. Pass 0 of its
// material fills with grey, so a Blit that ignored the pass number would show at once. The
// temporary is given back in the same call, which lets the next frame take it again.
struct Invert : ImageEffect {
    void OnRenderImage(Texture& source, const Ref<RenderTarget>& destination) override {
        const Ref<RenderTarget> half = RenderTarget::TakeTemporary(64, 64);
        Graphics::Blit(source, half, material, 1);
        Graphics::Blit(*half, destination);
        half->ReleaseTemporary();
    }

    Ref<Material> material = Asset::Create<Material>(Asset::Create<Shader>(R"(
        #shader Invert
        #pass
        #fragment
        void main() { fragColor = vec4(0.5); }
        #pass
        #fragment
        void main() { fragColor = vec4(1.0 - texture(_MainTex, uv).rgb, 1.0); })"));
};

TEST_F(Cameras, ConversionsAgreeWithEachOtherAndWithThePicture) {
    camera->target = Asset::Create<RenderTarget>(200, 100);
    camera->orthographicSize = 4;
    camera->GetNode().SetPosition({3, 8, -6});
    camera->GetNode().LookAt({0, 0, 0});
    // The scale of the camera's node must not change what the camera sees.
    camera->GetNode().SetLocalScale(Vector3(0.01f));
    const Vector3 point{3, 1, 2};
    AddMesh(Primitive("Sphere"), Plain(red), point)->GetNode().SetLocalScale(Vector3(0.4f));

    for (const bool isOrthographic : {true, false}) {
        camera->isOrthographic = isOrthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // The centre is at 100, so the point is clearly off it and a mirrored conversion could not
        // pass.
        EXPECT_GT(screen.x, 110);
        camera->Render();
        EXPECT_THAT(camera->target->ReadPixels().At(screen.x, screen.y), IsColor(red));
        // Works because the z of a screen point holds its depth, so no information is lost on the
        // way.
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(point, 1e-4f));
        // The camera looks straight at the origin, which is therefore in the middle, at a depth of
        // sqrt(3² + 8² + 6²) = sqrt(109).
        EXPECT_THAT(camera->WorldToViewportPoint({}),
                    IsNear(Vector3(0.5f, 0.5f, std::sqrt(109.0f)), 1e-4f));

        const Ray ray = camera->ScreenPointToRay(screen);
        // Also shows that the ray's direction has length one, since PointAt is given a plain
        // distance.
        EXPECT_THAT(ray.PointAt(distance(ray.origin, point)), IsNear(point, 1e-4f));
    }
}

TEST_F(Cameras, OneDrawsIntoATargetThatAnotherShows) {
    const auto target = Asset::Create<RenderTarget>(100, 100);
    const auto first = AddCamera();
    first->GetNode().SetPosition({10, 0, -10});
    // The lower depth draws first, so the target is filled before the other camera shows it.
    first->depth = -1;
    first->backgroundColor = blue;
    first->target = target;
    AddSprite(red, {10.5f, 0.5f, 0});
    Add<SpriteRenderer>()->sprite = Asset::Create<Sprite>(target);

    // The target appears as a sprite in the middle of the screen: red in its upper right quarter,
    // the first camera's blue below that, and nothing of it out at (8, 8).
    EXPECT_THAT(Drawn(80, 80), IsColor(red));
    EXPECT_THAT(Drawn(80, 48), IsColor(blue));
    EXPECT_THAT(Drawn(8, 8), IsColor(Color::black));

    // Only one pixel of this 2 by 2 square lies inside the target of 100 by 100; the other three
    // come back clear.
    const Image corner = Graphics::ReadPixels(target, 99, 99, 2, 2);
    EXPECT_THAT(corner.At(0, 0), IsColor(red));
    EXPECT_EQ(CountPixels(corner, IsColor(Color::clear)), 3);
}

TEST_F(Cameras, AnEffectReworksThePictureAndItsTemporariesAreReusedThenFreed) {
    AddSprite(red, {0, 0.5f, 0});
    const auto effect = camera->Owner().AddComponent<Invert>();
    EXPECT_THAT(Drawn(64, 96), IsColor({0, 1, 1}));
    // Counted once the effect has its temporary: an equal count after another drawing shows that
    // it was reused.
    const int inUse = Graphics::GpuObjectCount();
    EXPECT_THAT(Drawn(64, 32), IsColor(Color::white));
    EXPECT_EQ(Graphics::GpuObjectCount(), inUse);
    EXPECT_THAT([&] { Graphics::Blit(*Texture::White(), nullptr, effect->material, 2); },
                ThrowsWith("no pass 2"));

    effect->SetEnabled(false);
    // A temporary is kept for a while in case it is wanted again, and ten frames without use are
    // enough to free it.
    RunFrames(10);
    EXPECT_THAT(Drawn(64, 96), IsColor(red));
    EXPECT_LT(Graphics::GpuObjectCount(), inUse);
}

TEST_F(Cameras, NothingOfTheLastFrameStaysOnTheScreen) {
    const auto sprite = AddSprite(red);
    camera->Owner().SetTag("MainCamera");
    // Even a camera that clears nothing starts from black: half-transparent green gives 0.5 green,
    // with no red left from the drawing before.
    camera->clear = Camera::Clear::Nothing;
    EXPECT_THAT(Drawn(), IsColor(red));
    sprite->color = green.WithAlpha(0.5f);
    EXPECT_THAT(Drawn(), IsColor({0, 0.5f, 0}));
    EXPECT_EQ(Camera::Main(), camera);

    camera->SetEnabled(false);
    EXPECT_THAT(Drawn(), IsColor(Color::black));
    // A camera that is switched off does not count as the main one, whatever its tag.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, AScreenshotShowsTheEndOfItsFrame) {
    // Asked for before the sprite exists, yet the picture shows it, because it is taken when the
    // frame ends.
    Graphics::SaveScreenshot(folder / "shot.png");
    // A plain file stands where the folder should be, so this one fails with one error and must
    // not spoil the other.
    Graphics::SaveScreenshot(WriteFile("file", "") / "shot.png");
    AddSprite(red, {0, 0.5f, 0});
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1u);

    const Image shot = Image::Decode(ReadWholeFile(folder / "shot.png"));
    EXPECT_THAT(shot.At(64, 96), IsColor(red));
    EXPECT_TRUE(shot == Graphics::ReadScreen());
}

TEST_F(Cameras, DrawAgainAfterARestart) {
    AddSprite(red);
    RunFrames();
    Restart();
    RunFrames();
    EXPECT_EQ(Graphics::GpuObjectCount(), 0) << "a frame without a camera starts no driver";
    // From a count of zero, the next drawing has to create its GPU objects again.
    AddCamera();
    AddSprite(green);
    EXPECT_THAT(Drawn(), IsColor(green));
}

} // namespace
} // namespace tarnwick
