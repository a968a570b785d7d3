/*
 * Checks the byte layout underneath the transport: how ByteBuffer writes and reads values, how
 * Frame is cut out of a stream, and how packets are numbered. The frame test feeds encoded frames
 * through a ByteBuffer in two pieces, as a socket might deliver them.
 */
#include "transport/frame.h"

#include "support/base/base_fixture.h"
#include "transport/packet.h"

namespace tarnwick {

using namespace std::string_literals;
using FrameTest = BaseFixture;

TEST_F(FrameTest, BufferIsBigEndianAndNeverGivesStaleBytes) {
    // Room for 2 bytes makes the writes below outgrow the buffer.
    ByteBuffer buffer(2);
    buffer.WriteShort(-2);
    buffer.WriteFloat(1);
    buffer.WriteString("hé");
    buffer.WriteLong(-3);
    buffer.WriteDouble(0.1);
    // The string's length takes four bytes and counts bytes, not characters: "hé" has 3.
    EXPECT_EQ(buffer.ReadBytes(13), "\xff\xfe\x3f\x80\0\0\0\0\0\3hé"s);
    buffer.SetReaderIndex(0);
    EXPECT_EQ(buffer.ReadShort(), -2);
    EXPECT_EQ(buffer.ReadFloat(), 1);
    EXPECT_EQ(buffer.ReadString(), "hé");
    buffer.DiscardReadBytes();
    EXPECT_EQ(buffer.ReadLong(), -3);
    EXPECT_EQ(buffer.ReadDouble(), 0.1);

    buffer.Clear();
    // Takes the characters from index 1 up to 3, hence the two bytes in the error.
    buffer.WriteBytes("abcd", 1, 3);
    EXPECT_THAT([&] { buffer.ReadInt(); }, ThrowsWith("4 bytes of the 2"));
    EXPECT_EQ(buffer.ReadBytes(2), "bc");
    // Read as a string's length, these bytes mean -1.
    buffer.WriteInt(-1);
    EXPECT_THAT([&] { buffer.ReadString(); }, ThrowsWith("cannot read"));
}

TEST_F(FrameTest, FramesSplitAtAnyByteComeOutWholeAndOnce) {
    const std::vector<Frame> sent{{0x0102, 0xc350, "body"}, {2, 7, ""}, {3, 8, "x"}};
    std::string stream;
    for (const Frame& frame : sent) stream += frame.Encode();
    // The length 0x0c counts the whole frame: 8 bytes of header and 4 of body.
    EXPECT_EQ(stream.substr(0, 12), "\0\x0c\0\0\1\2\xc3\x50"s + "body");

    // Both ends are included, so one piece is empty at the first and last split.
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        ByteBuffer buffer(8);
        std::vector<Frame> received;
        for (const std::string& piece : {stream.substr(0, split), stream.substr(split)}) {
            buffer.WriteBytes(piece);
            while (const auto frame = Frame::Decode(buffer)) received.push_back(*frame);
            buffer.DiscardReadBytes();
        }
        EXPECT_EQ(received, sent) << split;
    }
}

TEST_F(FrameTest, SequenceNumbersSkipZero) {
    Packet packet;
    // Needs the shared counter to be at its start, as the first packet must get 1.
    for (int expected = 1; expected <= 65'535; ++expected) {
        Packet::GetBuffer(packet, false);
        ASSERT_EQ(packet.seq, expected);
    }
    EXPECT_EQ(Packet::GetNextSeqId(), 1);
}

} // namespace tarnwick
