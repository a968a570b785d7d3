/*
 * Plays battle records through BattleRecordLoadManager against the sample's HTTP server and checks
 * the answers, the files and the stored count together. A request goes out through Ask, the record
 * comes back in a callback, and the callback notes it in the shared list of answers. Fetch empties
 * that list first and then runs frames until an answer is in, so it suits one request at a time.
 * Tests that need overlapping requests call Ask or Load directly.
 */
#include "base/codec/deflate.h"
#include "base/files.h"
#include "client/core/global.h"
#include "client/net/records/battle_record_load_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_object.h"
#include "protocol/battle_events.pb.h"
#include "protocol/battle_record.pb.h"
#include "support/client/sample_fixture.h"
#include "transport/packet.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BattleRecords : SampleFixture {
    // Gives the intranet address a path of its own, so that the path of a request shows which of
    // the two addresses was chosen.
    BattleRecords() {
        EditPackage("BuildSettings.json",
                    R"("intranetReportUrl": ")" + server.Http().Url() + "report",
                    R"("intranetReportUrl": ")" + server.Http().Url() + "report/inner");
        Global::Instance().isRelease = true;
    }

    /// Each answer is noted as "id:frames", with -1 frames for no record.
    void Ask(std::int64_t id) {
        records->Load(
            id, 99, [this](std::int64_t battleId, BattleRecordLoadManager::Record record) {
                answers.push_back(
                    fmt::format("{}:{}", battleId, record ? record->msgdetail_size() : -1));
            });
    }

    std::string Fetch(std::int64_t id) {
        answers.clear();
        Ask(id);
        EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
        return answers.at(0);
    }

    std::filesystem::path FileOf(int id) {
        return options.dataFolder / fmt::format("BattleRecord/BattleRecord{}", id);
    }

    Ref<BattleRecordLoadManager> records =
        SceneObject::Create("Records").AddComponent<BattleRecordLoadManager>();
    std::vector<std::string> answers;
};

TEST_F(BattleRecords, AreFetchedOnceUntilTheCacheIsFull) {
    EXPECT_EQ(Fetch(1), "1:31");
    // No frames run between this call and the check, so the second answer has to come from the
    // kept record before Load returns.
    Ask(1);
    EXPECT_THAT(answers, ElementsAre("1:31", "1:31"));
    EXPECT_EQ(server.Http().CountRequests("/report"), 1);
    EXPECT_EQ(server.Http().Requests()[0].parameters.at("timestamp"), "99");

    // Raising the count by hand saves fetching many battles. The file of 1 outlives the fetch of
    // 2, the fetch of 3 clears it, and the count restarts at 1 for the new file.
    Preferences::Instance().SetInt("BattleRecordCount", 15);
    Fetch(2);
    EXPECT_TRUE(exists(FileOf(1)));
    Fetch(3);
    EXPECT_FALSE(exists(FileOf(1)));
    EXPECT_EQ(Preferences::Instance().GetInt("BattleRecordCount"), 1);
}

TEST_F(BattleRecords, ANewRequestReplacesTheRunningOneAndMayComeFromACallback) {
    Ask(1);
    // This replaces the request for 1 before any frame runs, so 1 never gets an answer. The
    // callback of 2 then starts 3 while the manager is still delivering.
    records->Load(2, 0, [this](auto, auto) { Ask(3); });
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, ElementsAre("3:31"));
    EXPECT_FALSE(exists(FileOf(1)));

    // The service's battles of even ids are lost: the file of 2 holds 2's record.
    const auto record = Packet::Deserialize<slg::protocol::BattleMsgDTO>(
        Inflate(ReadWholeFile(FileOf(2)), 1 << 20));
    const auto end = Packet::Deserialize<slg::protocol::BattleEndMsg>(
        record.msgdetail().rbegin()->msgdetail(0).data());
    EXPECT_FALSE(end.iswin());
}

TEST_F(BattleRecords, WhatDoesNotDecodeIsNotKept) {
    // The three contents fail at different stages: not compressed at all, compressed but no
    // record, and inflating to one byte more than 64 MiB. The first fetch reports -1 with one
    // error, and the next gets 31 frames from the service, so the bad file doesn't block the
    // battle.
    for (const std::string& bytes :
         {std::string("junk"), Deflate("junk"), Deflate(std::string((64 << 20) + 1, 0))}) {
        WriteWholeFile(FileOf(1), bytes);
        EXPECT_EQ(Fetch(1), "1:-1");
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(Fetch(1), "1:31");
    }
    server.Http().Serve(
        "/report", [](const ServedRequest&) { return ServedReply{.body = std::string(100, 'x')}; });
    EXPECT_EQ(Fetch(2), "2:-1");
    // One for each successful fetch in the loop above; the undecodable reply for 2 adds nothing.
    EXPECT_EQ(Preferences::Instance().GetInt("BattleRecordCount"), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BattleRecord2")));
}

TEST_F(BattleRecords, ADevelopersBuildAsksTheServiceOfItsServersNetwork) {
    Global::Instance().isRelease = false;
    const std::pair<const char*, const char*> cases[] = {
        {"10.0.0.1", "/report/inner"}, {"203.0.113.7", "/report"}, {"game.example.com", "/report"}};
    // Each address gets a fresh id, since a kept record would be answered without a request.
    for (int id = 0; auto [address, path] : cases) {
        ConnectServerManager::Instance().SetIP(address);
        Fetch(++id);
        EXPECT_EQ(server.Http().Requests().back().path, path) << address;
    }
}

} // namespace

} // namespace tarnwick
