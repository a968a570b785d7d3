/*
 * Runs translation, the picture loader with its cache and the avatar upload against the sample's
 * own web server. The fixture starts the client first, and results then arrive while frames run,
 * so the tests wait for a callback or a state before they check. Counting requests at the server
 * tells a download from a picture taken out of the cache. Whatever a callback captures by
 * reference has to live until that callback has run.
 */
#include <httplib.h>

#include "base/image.h"
#include "client/core/global.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/services/google_translate.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/pictures/head_icon_manager.h"
#include "client/resources/pictures/image_manager.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "support/client/sample_fixture.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::Optional;

// The fields follow the order of the callback's arguments. A success leaves error and message
// empty, a failure leaves the result empty.
struct Answer {
    std::optional<std::string> error, message, result;
    bool operator==(const Answer&) const = default;
};

struct WebServices : SampleFixture {
    WebServices() { Start(); }

    /// Under the boot object, which the scene loads of the start leave alone.
    Ref<TextureWidget> MakeWidget() {
        return SceneObject::Create("picture", Global::Instance().gameEffect)
            .AddComponent<TextureWidget>();
    }

    std::string Url(std::string_view path) { return server.Http().Url() + std::string(path); }
};

TEST_F(WebServices, TranslationsAskTheServiceAndAnswerTheCallback) {
    GoogleTranslate& translate = *GoogleTranslate::GetInstance();
    std::vector<Answer> answers;
    const auto Note = [&](auto error, auto message, auto result) {
        answers.push_back({error, message, result});
    };
    // The ampersand has to arrive as part of the text, not as the start of another parameter.
    EXPECT_TRUE(translate.TranslateLanguage("EN", "ZH-CN", "a moat & a wall", Note, ""));
    EXPECT_TRUE(translate.TranslateLanguage("", "de", "Burg", Note, ""));
    // Without a target language or without a text nothing is asked and the callback stays silent,
    // so six calls give four answers.
    EXPECT_FALSE(translate.TranslateLanguage("en", "", "text", Note, ""));
    EXPECT_FALSE(translate.TranslateLanguage("en", "fr", "", Note, ""));
    // The address is changed while earlier requests are still open. They keep the one that they
    // were made with, so just this next call meets the broken page.
    translate.requestUrl = Url("picture/broken?");
    EXPECT_TRUE(translate.TranslateLanguage("en", "fr", "x", Note, ""));
    translate.requestUrl = Url("translate?");
    EXPECT_TRUE(translate.TranslateLanguage("en", "fr", "x", Note, "a.b.c"));
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }));

    EXPECT_THAT(answers,
                ElementsAre(Answer{{}, {}, "[zh-cn] a moat & a wall"}, Answer{{}, {}, "[de] Burg"},
                            Answer{"4001", "requestfailed", {}}, Answer{{}, {}, "[fr] x"}));
    EXPECT_EQ(translate.source, "en");
    EXPECT_EQ(translate.apikey, "a.b.c");
    // The first two calls and the last one. The third went to the broken page.
    EXPECT_EQ(server.Http().CountRequests("translate"), 3);
}

TEST_F(WebServices, TheServiceRefusingIsPassedOn) {
    std::optional<Answer> answer;
    GoogleTranslate translate;
    translate.SetDefaultApiKey("");
    ASSERT_TRUE(translate.TranslateLanguage(
        "en", "fr", "x",
        [&](auto e, auto m, auto r) {
            answer = {e, m, r};
        },
        ""));
    // The callback writes to a local variable, so the wait also keeps that variable alive until
    // the answer is there. The server's own code comes through, not the 4001 of a failed request.
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, (Answer{"4003", "no token", {}}));
}

TEST_F(WebServices, RemotePicturesAreDownloadedOnceCachedAndShown) {
    ImageManager& images = ImageManager::Instance();
    const std::string castle = Url("picture/castle");
    const Ref<TextureWidget> first = MakeWidget();
    const Ref<TextureWidget> second = MakeWidget();
    const Ref<TextureWidget> gone = MakeWidget();
    images.SetTexture(1, castle, first);
    images.SetTexture(2, castle, gone);
    // The widget goes while its picture is still on the way. The loader has to notice that when
    // the picture arrives, and must still serve the others.
    gone->Owner().DestroyNow();
    images.SetTexture(3, Url("picture/broken"), second);
    // An empty queue is not enough, for the last picture may have left it and still be loading.
    ASSERT_TRUE(RunUntil(
        [&] { return images.imgList.empty() && images.loader->state != LoadState::Progress; }));
    RunFrames(2);

    ASSERT_TRUE(first->MainTexture());
    const Image shown = first->MainTexture()->ReadPixels();
    EXPECT_EQ(shown.width, 64);
    EXPECT_EQ(shown.At(32, 32), (Color32{255, 236, 180, 255}));
    // The corner differs from the centre, so a plain fill in the right colour would not pass.
    EXPECT_NE(shown.At(2, 2), shown.At(32, 32));
    // Two widgets asked for the castle, yet it was kept and fetched once. The broken picture is
    // neither kept nor written to the cache.
    EXPECT_THAT(images.texDic, testing::SizeIs(1));
    EXPECT_EQ(server.Http().CountRequests("picture/castle"), 1);

    const std::string cached = images.loader->CachePath(castle);
    EXPECT_EQ(Image::Decode(FileUtils::ReadFile(cached)), shown);
    EXPECT_FALSE(FileUtils::Exists(images.loader->CachePath(Url("picture/broken"))));
    EXPECT_NE(second->MainTexture(), first->MainTexture());

    // This empties the memory but not the folder, so the next load has to take the file and the
    // server's count stays at 1.
    images.Clear();
    images.loader->Load({4, castle, MakeWidget()});
    EXPECT_EQ(images.loader->wwwUrl, "file://" + cached);
    ASSERT_TRUE(RunUntil([&] { return images.loader->state == LoadState::Success; }));
    EXPECT_EQ(server.Http().CountRequests("picture/castle"), 1);
}

TEST_F(WebServices, AClearDuringADownloadLeavesTheQueueMoving) {
    ImageManager& images = ImageManager::Instance();
    // This load goes straight to the loader, and the clear hits it in mid-download. The abandoned
    // picture must not be stored afterwards, nor may it leave the loader busy, or the gate would
    // never come.
    images.loader->Load({1, Url("picture/keep"), MakeWidget()});
    images.Clear();
    const std::string gate = Url("picture/gate");
    const Ref<TextureWidget> later = MakeWidget();
    images.SetTexture(2, gate, later);
    ASSERT_TRUE(RunUntil([&] { return images.texDic.contains(gate); }));
    EXPECT_EQ(later->MainTexture(), images.texDic[gate]);
    EXPECT_FALSE(images.texDic.contains(Url("picture/keep")));
}

TEST_F(WebServices, AnAvatarPhotoIsUploadedAsAMultipartForm) {
    const Ref<HeadIconManager> photos = HeadIconManager::Instance();
    ASSERT_TRUE(photos);
    ConnectServerManager::Instance().SetTestSDKLoginData(
        1, "127.0.0.1", server.Game().Port(),
        fmt::format("127.0.0.1:{}/avatar", server.Http().Port()));
    // With no photo chosen yet, the response must not start an upload.
    photos->PlayerIconUploadResponse("me", "unused", "t&k");
    RunFrames(3);
    EXPECT_EQ(server.Http().CountRequests("avatar"), 0);

    Image photo(8, 4, {10, 200, 30, 255});
    const std::string path = (folder / "photo.png").string();
    FileUtils::WriteFile(path, photo.EncodePng());
    photos->GainPhotoTexture(path);
    // The chosen file becomes a texture some frames later, and the upload needs that texture.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(photos->photoTexture); }));
    photos->PlayerIconUploadResponse("me", "unused", "t&k");
    EXPECT_TRUE(photos->isUploading);
    ASSERT_TRUE(RunUntil([&] { return !photos->isUploading; }));

    // The server gives back what it received last. Equal pixels after decoding show that the form
    // carried the whole picture.
    WebRequest last(WebCall{.url = Url("avatar/last")});
    ASSERT_TRUE(RunUntil([&] { return last.IsDone(); }));
    ASSERT_EQ(last.ErrorText(), "");
    EXPECT_EQ(Image::Decode(last.Bytes()), photo);
    // The counted text is the log line of a failed upload.
    EXPECT_EQ(CountLogged("http上传图片失败"), 0);
}

} // namespace

} // namespace tarnwick
