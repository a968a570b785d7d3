/*
 * Pins the protobuf messages to exact bytes, by parsing literals and by comparing what
 * Packet::Serialize writes. In these literals a tag byte holds the field number times eight plus
 * the wire type, so 0x0a is field 1 with a length and 0x10 is field 2 as a number.
 */
#include "protocol/battle_events.pb.h"
#include "protocol/battle_record.pb.h"
#include "protocol/battle_setup.pb.h"
#include "protocol/login.pb.h"
#include "support/base/base_fixture.h"
#include "transport/packet.h"

namespace tarnwick {

namespace {

using namespace std::string_literals;
using MessagesTest = BaseFixture;

// The server's side of these bytes is fixed: what is optional must read as its default, and the
// server's tags must survive a message that does not know them.

TEST_F(MessagesTest, LoginMessagesWriteOnlyWhatWasSet) {
    // Field 1 is "k", field 2 is 5 and field 3 is 7. Without the last two the same message is
    // refused below, so a required field is among them.
    const auto answer = Packet::Deserialize<protocol::AuthResponse>("\x0a\x01k\x10\x05\x18\x07"s);
    EXPECT_FALSE(answer.newbie() || answer.has_newbie() || answer.has_createdat());
    EXPECT_EQ(answer.createdat(), 0);
    EXPECT_THAT([] { Packet::Deserialize<protocol::AuthResponse>("\x0a\x01k"s); },
                ThrowsWith("not a"));

    protocol::AuthRequest request;
    request.set_mode(protocol::ORIX);
    protocol::OrixSdkAccount& account = *request.mutable_orix();
    account.set_userid("u");
    account.set_orixsign("s");
    account.set_orixlogintime("t");
    // Field 3 holds the account: three strings of 3 bytes each, tag and length included, give the
    // length 9.
    EXPECT_EQ(Packet::Serialize(request), "\x08\x02\x1a\x09\x0a\x01u\x12\x01s\x1a\x01t"s);
    // An empty string still counts as set: it adds the two bytes 0x22 0x00, and the length grows
    // from 9 to 11.
    account.set_devicetoken("");
    EXPECT_EQ(Packet::Serialize(request), "\x08\x02\x1a\x0b\x0a\x01u\x12\x01s\x1a\x01t\x22\x00"s);

    EXPECT_NO_THROW(Packet::Deserialize<protocol::PlayerSetDeviceTokenResponse>(""));
}

TEST_F(MessagesTest, BattleMessagesKeepTheirDefaultsAndUnknownTags) {
    const auto record = Packet::Deserialize<slg::protocol::BattleMsgDTO>("");
    EXPECT_TRUE(record.msgdetail().empty() && record.resources().empty());
    EXPECT_FALSE(record.isswop() || record.has_isswop());

    // Field 1 is present, yet the type counts as unset and reads as its default.
    const auto formation = Packet::Deserialize<slg::protocol::FormationDTO>("\x08\x01"s);
    EXPECT_EQ(formation.type(), slg::protocol::UNIT_TYPE_HERO);
    EXPECT_FALSE(formation.has_type());

    // Field 3 stands before field 1. Protobuf writes known fields by number and unknown ones after
    // them, so this order can only come back if field 1 was kept as unknown.
    const std::string setting = "\x18\x1e\x0a\x01x"s;
    EXPECT_EQ(Packet::Serialize(Packet::Deserialize<slg::protocol::BattleSetting>(setting)),
              setting);

    slg::protocol::SetMultTargetIdsMsg targets;
    targets.set_unitid(5);
    targets.add_multtargetids(1);
    targets.add_multtargetids(2);
    // The repeated field is not packed: each value has its own 0x10 tag.
    EXPECT_EQ(Packet::Serialize(targets), "\x08\x05\x10\x01\x10\x02"s);
}

} // namespace

} // namespace tarnwick
