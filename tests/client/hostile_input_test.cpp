// Everything that reaches the client from outside, spoilt. Each variant may be refused with an
// error, but none may crash the client, hang it or lead it outside its folders.

#include "base/files.h"
#include "base/image.h"
#include "base/zip.h"
#include "client/core/global.h"
#include "client/net/login/sign_up.h"
#include "client/net/records/battle_record_load_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/resources/catalogue/resource_config.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/http_manager.h"
#include "client/resources/pictures/image_manager.h"
#include "engine/assets/bundle.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "protocol/login.pb.h"
#include "support/base/allocations.h"
#include "support/base/build_paths.h"
#include "support/base/mutations.h"
#include "support/base/picture_files.h"
#include "support/client/sample_fixture.h"
#include "transport/frame.h"
#include "transport/packet.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

struct HostileInput : SampleFixture {
    std::string Packaged(const std::string& file) {
        return ReadWholeFile(options.packageFolder / file);
    }

    /// The client still plays: its scripts run and its frames go on.
    void ExpectPlaying() {
        RunFrames(2);
        EXPECT_EQ(Eval("1 + 1").AsInt(), 2);
    }
};

// Judges the path by its text alone, without touching the disk. Normalising first resolves inner
// steps: "a/../b" becomes "b" and stays inside, while "a/../../b" becomes "../b" and does not.
// Empty and absolute paths are refused as well.
bool StaysInside(const std::string& relative) {
    const fs::path path = fs::path(relative).lexically_normal();
    return !path.empty() && path.is_relative() && *path.begin() != "..";
}

TEST_F(HostileInput, ACatalogueNamesNoFileOutsideItsFolder) {
    const std::string catalogue = Packaged("ResourceFull.txt");
    for (int variant = 0; variant < 2000; ++variant) {
        // A spoilt catalogue may yield fewer entries or none, which is fine; what it does yield
        // must stay inside. Both names of an entry are checked, the plain one and the one with the
        // checksum in it.
        for (const ResourceEntry& entry : ParseCatalogue(Mutate(catalogue))) {
            EXPECT_TRUE(StaysInside(entry->ResPath())) << entry->ResPath();
            EXPECT_TRUE(StaysInside(entry->ResPathWithMd5())) << entry->ResPathWithMd5();
        }
    }
    // The variants may log errors while being refused. They are taken without a look, as it does
    // not matter here which variants were refused.
    TakeErrors();
}

TEST_F(HostileInput, BundlesAndTheTemplatesInThemAreRefusedOrMade) {
    LogIn();
    const std::string bytes = Packaged("GameRes/UI/View.ab");
    const ZipArchive original(bytes, "View");
    const std::vector<std::string> names = original.FileNames();
    std::map<std::string, std::string> files;
    for (const std::string& name : names) files[name] = original.Read(name);

    for (int variant = 0; variant < 120; ++variant) {
        std::string spoilt;
        // A third of the variants spoil the archive's raw bytes. The rest spoil one file and pack
        // it into a sound archive again, so that the damage gets past the unpacking and reaches
        // the readers of the assets themselves.
        if (variant % 3 == 0) {
            spoilt = Mutate(bytes);
        } else {
            std::map<std::string, std::string> changed = files;
            std::string& file = changed[names[variant % names.size()]];
            file = Mutate(file);
            spoilt = MakeZip(changed);
        }
        const Ref<Bundle> bundle =
            BundleRequest::FromMemory("Spoilt", std::move(spoilt), "spoilt").Take();
        // No bundle means that the variant was refused, which is a valid outcome.
        if (!bundle) continue;
        for (const Ref<Object>& asset : bundle->LoadAll()) {
            if (const Ref<SceneObject> tree = asset.As<SceneObject>())
                SceneObject::Instantiate(*tree)->Destroy();
        }
        // A frame runs between destroying the trees and unloading the bundle, so the objects can
        // go while the assets they use are still there.
        RunFrames();
        bundle->Unload(true);
    }
    ExpectPlaying();
    TakeErrors();
}

TEST_F(HostileInput, FramesFromTheGameServerCostAtMostTheConnection) {
    LogIn();
    protocol::HeartBeatResponse beat;
    beat.set_timestamp(1'710'504'000);
    protocol::ErrorMessage refusal;
    refusal.set_langkey("ServerBusy");
    // A notice, as the sample's server pushes it: field 1, a text.
    const std::string notice = "\x0a\x05Hello";
    // Four valid frames are joined before they are spoilt, so the damage may hit a header, a
    // length or a payload, and the frames behind a spoilt one are still sent.
    const std::string stream =
        Frame{1, protocol::HEARTBEAT_COMMAND, Packet::Serialize(beat)}.Encode() +
        Frame{2, protocol::ERROR_COMMAND, Packet::Serialize(refusal)}.Encode() +
        Frame{3, 50'001, notice}.Encode() + Frame{4, 101, "\x08\x07"}.Encode();

    // Counts just the notices whose text arrived unchanged. A notice with a damaged text adds 0.
    RunLua(R"(
        hellos = 0
        local Bus = require("core.Bus")
        Bus.Listen(Bus.NoticeReceived, function(text) hellos = hellos + (text == "Hello" and 1 or 0) end))");
    for (int variant = 0; variant < 100; ++variant) {
        // A fresh connection each time, since a spoilt frame may well have ended the last.
        const std::size_t logins = server.Game().Requests(protocol::AUTH_COMMAND).size();
        ConnectServerManager::Instance().ForceReConnect();
        // Waits for one more login than was counted before the reconnect, since an older one says
        // nothing about the new connection. The client must also have stopped waiting, so that the
        // spoilt bytes meet a session that is up.
        ASSERT_TRUE(RunUntil([&] {
            return server.Game().Requests(protocol::AUTH_COMMAND).size() > logins &&
                   !WaitManager::Instance().IsWaiting();
        }));
        server.Game().SendBytes(Mutate(stream));
        RunFrames(3);
    }
    // Some notices came through whole, so the frames did reach the scripts.
    EXPECT_GT(Eval("hellos").AsInt(), 0);
    ExpectPlaying();
    TakeErrors();
}

TEST_F(HostileInput, BattleRecordsThatDoNotDecodeAreDroppedFromTheCache) {
    LogIn();
    const auto records = SceneObject::Create("Records").AddComponent<BattleRecordLoadManager>();
    const fs::path cached = options.dataFolder / "BattleRecord/BattleRecord1";
    // Tells three cases apart: empty while no answer has come, false for an answer without a
    // record and true for one with it.
    std::optional<bool> isRecord;
    const auto answer = [&](std::int64_t, const BattleRecordLoadManager::Record& record) {
        isRecord = record != nullptr;
    };
    // The first load has no cached file and waits for the server. It leaves the valid file that
    // the variants are made from.
    records->Load(1, 99, answer);
    ASSERT_TRUE(RunUntil([&] { return isRecord.has_value(); }));
    const std::string record = ReadWholeFile(cached);

    int refused = 0;
    for (int variant = 0; variant < 300; ++variant) {
        WriteWholeFile(cached, Mutate(record));
        isRecord.reset();
        records->Load(1, 99, answer);
        // No frame runs in between: with a file in the cache the answer comes during Load itself.
        ASSERT_TRUE(isRecord.has_value());
        // A file that decodes stays and one that does not is deleted. Each round writes the file
        // anew, so a deletion does not affect the next variant.
        EXPECT_EQ(exists(cached), *isRecord);
        refused += !*isRecord;
    }
    // Guards the test itself: if no variant had been refused, the deletion would never have been
    // tried.
    EXPECT_GT(refused, 0);
    TakeErrors();
}

TEST_F(HostileInput, RepliesOfTheSdkAndTheSignUpServiceAreReadWithCare) {
    LogIn();
    const std::string sdkReply =
        R"({"cmd": "sdkcmd_login", "code": "0", "data": "{\"userId\": \"Steward\", )"
        R"(\"orix_sign\": \"s\", \"orix_login_time\": \"1710504000\"}"})";
    for (int variant = 0; variant < 300; ++variant) {
        // Delivered the way the platform's SDK does it, as a message to a named object with the
        // reply as text. The reply carries a second JSON document inside a string, so a variant
        // can be sound outside and broken inside.
        World::Instance().SendMessage("GameLooper", "SDKCallBack", Mutate(sdkReply));
        RunFrames();
    }

    const std::string signUpReply =
        R"({"code": "0000", "serverStatus": "1", "serverVersion": "1.0.0", "serverId": "1", )"
        R"("serverHost": "127.0.0.1", "serverPort": "9000", "jwt": "t"})";
    std::string reply;
    // The handler refers to the string instead of copying it, so each round just changes the text.
    // That is why the string may not be touched while a request is being answered.
    server.Http().Serve("/signUp",
                        [&](const ServedRequest&) { return ServedReply{.body = reply}; });
    for (int variant = 0; variant < 100; ++variant) {
        reply = Mutate(signUpReply);
        const int asked = server.Http().CountRequests("/signUp");
        SignUp::Instance().GetServerInfo(1);
        // Once the client has taken the reply, the server is done reading the variant.
        ASSERT_TRUE(RunUntil([] { return !HttpManager::Instance().IsBusy(); }));
        // The client is also idle when it has asked nothing. The higher count proves that this
        // variant was really fetched.
        ASSERT_GT(server.Http().CountRequests("/signUp"), asked);
        RunFrames(2);
    }
    ExpectPlaying();
    TakeErrors();
}

TEST_F(HostileInput, PicturesThatDoNotDecodeLeaveTheWidgetAsItWasAndAreNotKept) {
    LogIn();
    const std::string png = Image(4, 4).EncodePng();
    std::string spoilt = png;
    const std::size_t beforeTheLastChunk = png.size() - 16; // in the pixels' checksum
    // A PNG ends with a 12-byte IEND chunk, and the 4 bytes before it are the checksum of the
    // pixel data, so 16 from the end is that checksum's first byte. The exclusive or with a value
    // other than 0 is certain to change it.
    spoilt[beforeTheLastChunk] ^= 0x55;
    const std::string pictures[] = {
        "\xFF\xD8\xFF\xC4\xD9\xFF\x00\xFF\xD9", // wrote past the decoder's tables once
        png.substr(0, png.size() / 2),
        spoilt,
        PngClaimingChunk("tEXt"),
    };
    std::string body;
    server.Http().Serve("/picture/hostile", [&](const ServedRequest&) {
        return ServedReply{.body = body, .contentType = "image/jpeg"};
    });
    ImageManager& images = ImageManager::Instance();
    const std::string url = server.Http().Url() + "picture/hostile";
    const auto show = [&](const std::string& picture) {
        // The picture is put in place before SetTexture asks for it, because the handler sends
        // whatever the string holds at that time.
        body = picture;
        const Ref<TextureWidget> widget =
            SceneObject::Create("avatar", Global::Instance().gameEffect)
                .AddComponent<TextureWidget>();
        images.SetTexture(1, url, widget);
        const Ref<Texture> before = widget->MainTexture();
        ASSERT_TRUE(
            RunUntil([&] { return images.imgList.empty() && !images.loader->IsLoading(); }));
        RunFrames(2);
        EXPECT_EQ(widget->MainTexture(), before);
        // The four pictures share one address. A picture kept in memory or on disk could answer
        // the next round's request, and the next picture would then go untested.
        EXPECT_FALSE(images.texDic.contains(url));
        EXPECT_FALSE(FileUtils::Exists(images.loader->CachePath(url)));
        widget->Owner().DestroyNow();
    };
    for (const std::string& picture : pictures) {
        // A phone would end a client that took the 2 GiB that the last one claims.
        EXPECT_LT(PeakGrowth([&] { show(picture); }), 64) << "MiB";
    }
    ExpectPlaying();
    TakeErrors();
}

} // namespace

} // namespace tarnwick
