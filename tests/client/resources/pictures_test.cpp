/*
 * Checks how pictures get from a bundle to the widgets that asked for them, how a reduced texture
 * is cut and scaled, and how help page addresses are built. The fixture adds one bundle with a red
 * and a blue picture, so reading a single pixel tells which texture a widget received. Requests
 * for a bundle that is still loading are gathered under its name and served together when it
 * arrives.
 */
#include "base/image.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/platform/services/google_translate.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pictures/texture_load_manager.h"
#include "client/resources/pictures/texture_reduce.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "support/base/build_paths.h"
#include "support/client/client_fixture.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

struct Pictures : ClientFixture {
    Pictures() {
        AddBundle("Banners", {{"red.png", Image(2, 2, {255, 0, 0, 255}).EncodePng()},
                              {"blue.png", Image(2, 2, {0, 0, 255, 255}).EncodePng()}});
    }

    Ref<TextureWidget> MakeWidget() {
        return SceneObject::Create("picture").AddComponent<TextureWidget>();
    }

    // Each test picture has one colour throughout, so the corner pixel identifies it.
    static Color32 ColourOf(const Ref<TextureWidget>& widget) {
        return widget->MainTexture()->ReadPixels().At(0, 0);
    }
};

TEST_F(Pictures, WidgetsWaitingForOneBundleEachGetTheTextureTheyAskedFor) {
    TextureLoadManager& textures = TextureLoadManager::Instance();
    const Ref<TextureWidget> red = MakeWidget();
    const Ref<TextureWidget> blue = MakeWidget();
    const Ref<TextureWidget> gone = MakeWidget();
    const Ref<Texture> own = Asset::Create<Texture>(Image(1, 1, {0, 255, 0, 255}));
    blue->SetMainTexture(own);
    textures.GetTexture("Banners", "red", red, false);
    textures.GetTexture("Banners", "blue", blue, true);
    textures.GetTexture("Banners", "red", gone, false);
    // Destroys a widget while its request is pending. The request stays in the list, as the count
    // of three below shows, and the arrival of the bundle has to cope with it.
    gone->Owner().DestroyNow();
    EXPECT_EQ(blue->MainTexture(), own);
    EXPECT_THAT(textures.loaderDict, testing::SizeIs(1));

    // A completion message for another bundle must leave this bundle's waiting list untouched.
    Message::Instance().Send(MsgCMD::LoadComplete, {"Elsewhere"});
    EXPECT_EQ(textures.loaderTextureDic.at("Banners").size(), 3u);

    ASSERT_TRUE(RunUntil([&] { return textures.loaderDict.empty(); }));
    EXPECT_EQ(ColourOf(red), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ColourOf(blue), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(textures.loaderTextureDic.empty());

    const Ref<TextureWidget> later = MakeWidget();
    // The bundle is loaded by now, so the texture is set within the call and no frame has to run.
    textures.GetTexture("Banners", "blue", later, false);
    EXPECT_EQ(ColourOf(later), (Color32{0, 0, 255, 255}));
}

TEST_F(Pictures, AReducedTextureSetsItsRectAndScale) {
    SceneObject& holder = SceneObject::Create("reduced");
    holder.AddComponent<TextureWidget>();
    const Ref<TextureReduce> reduce = holder.AddComponent<TextureReduce>();
    reduce->material = Asset::Create<Material>();
    reduce->SetTexture("unused", "Banners", "red", nullptr, 2);
    // The rect is given in pixels of a 200 by 100 picture and becomes fractions: 50/200 and 25/100
    // for the near corner, (50+100)/200 and (25+50)/100 for the far one.
    reduce->SetRect(200, 100, 50, 25, 100, 50);
    EXPECT_EQ(reduce->material->GetVector("_Rect"), Vector4(0.25f, 0.25f, 0.75f, 0.75f));
    // The scale is the last argument of SetTexture, put on the node along all three axes.
    EXPECT_EQ(holder.GetNode().LocalScale(), Vector3(2));
    reduce->SetCircle(200, 100, 0, 0, 50);
    EXPECT_EQ(reduce->scale, 8);
    reduce->Clear();
    EXPECT_EQ(reduce->textureScale, 0);
    EXPECT_EQ(reduce->packageName, "");
}

TEST_F(Pictures, HelpPagesEscapeEveryValueOfTheirAddress) {
    std::filesystem::copy_file(BuildPaths::Content() / "package/BuildSettings.json",
                               options.packageFolder / "BuildSettings.json");
    const std::string index = FaqManager::Instance().IndexUrl();
    // A raw "&" would start a new parameter and cut the value short, so it has to arrive as %26,
    // with the spaces as %20.
    const std::string module = FaqManager::Instance().ModuleUrl("pay & refund");
    EXPECT_THAT(index,
                testing::HasSubstr("/SDKFAQ/index.html?gameCode=tusko&language=en-US&userId="));
    EXPECT_THAT(module, testing::EndsWith("&source=sdk&moduleType=pay%20%26%20refund"));
}

} // namespace

} // namespace tarnwick
