/*
 * Runs a StageSocket against a real listener on the loopback address, with the test playing the
 * server. Connect joins the two ends, PeerSends and PeerReceives act for the server, and the
 * socket's callbacks gather states and frames through Record. Because callbacks may come from
 * another thread, a test calls Await for the counts it expects before it looks at those lists.
 */
#include "transport/stage_socket.h"

#include <condition_variable>

#include "base/clock.h"
#include "protocol/login.pb.h"
#include "support/base/base_fixture.h"
#include "transport/cryptography.h"
#include "transport/frame_reader.h"

namespace tarnwick {

using namespace std::literals;
using enum ConnectState;
using testing::ElementsAre;
using testing::HasSubstr;

class StageSocketTest : public BaseFixture {
protected:
    StageSocketTest() {
        socket.connectCallBack = [this](ConnectState state) {
            Record([&] { states.push_back(state); });
        };
        socket.recvDataCallBack = [this](const PacketBatch& packets) {
            // Stores whole frames rather than views, so they can be compared after the callback
            // has ended.
            Record(
                [&] { packets.ForEach([&](FrameView frame, auto) { frames.push_back(frame); }); });
        };
    }

    void Connect() {
        socket.Connect("127.0.0.1", listener.Port());
        peer = listener.Accept();
    }

    void PeerSends(std::string_view bytes) { ASSERT_EQ(peer->Send(bytes, 60s), bytes.size()); }

    // Receives until one frame is complete, and gives an empty frame if the connection ends first.
    // The reader lives for one call and takes with it any bytes beyond that frame, so take each
    // frame before the socket sends the next.
    Frame PeerReceives() {
        for (FrameReader reader(*peer); reader.Receive();) {
            if (const auto frame = reader.Next()) return *frame;
        }
        return {};
    }

    bool Send(Packet packet) { return socket.Send(packet); }

    void Record(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }

    // The counts are totals since the lists were last emptied, not additions, and more than asked
    // for also satisfies them. The default of one state stands for Connected.
    void Await(std::size_t frameCount, std::size_t stateCount = 1) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(
            lock, 60s, [&] { return frames.size() >= frameCount && states.size() >= stateCount; }));
        Log::DeliverPending();
    }

    // Declared before the socket and so destroyed after it: the callbacks can still use the lock
    // and the lists while the socket shuts down.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ConnectState> states;
    std::vector<Frame> frames;

    // With port 0 the system picks a free one, which Port() then tells.
    TcpListener listener{0, 0};
    std::optional<TcpSocket> peer;
    StageSocket socket;
};

TEST_F(StageSocketTest, DeliversFramesHoweverTheyArrive) {
    Connect();
    // 65,527 bytes of body and 8 of header make 65,535, the most that the two bytes of length can
    // hold.
    std::vector<Frame> sent{{9, 50'000, "byte by byte"}, {1, 49'999, std::string(65'527, 'x')}};
    // One byte per send makes the socket piece a frame together; the burst further down does the
    // opposite, with thousands of frames at once.
    for (const char byte : sent[0].Encode()) PeerSends({&byte, 1});
    std::string burst = sent[1].Encode();
    for (std::uint16_t seq = 2; seq < 5000; ++seq)
        burst += sent.emplace_back(seq, 5, "many").Encode();
    PeerSends(burst);

    Await(sent.size());
    EXPECT_TRUE(frames == sent);
    // Sequence 9 came with id 50,000. The later frames, with ids 49,999 and 5, must leave it as it
    // is, although their numbers run up to 4,999.
    EXPECT_EQ(socket.LastPushSeq(), 9);
    EXPECT_TRUE(socket.GetConnectState());
}

TEST_F(StageSocketTest, ABodyThatIsTooLongUsesItsNumberAndWritesNothing) {
    Connect();
    // One byte over the limit. The refused packet still uses up number 1, so the next frame, the
    // first that the peer sees, carries 2.
    EXPECT_FALSE(Send({.id = 5, .bytes = std::string(65'528, 'x')}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("65528 bytes")));
    EXPECT_TRUE(Send({.id = 6, .bytes = std::string(65'527, 'y')}));
    EXPECT_TRUE(PeerReceives() == (Frame{2, 6, std::string(65'527, 'y')}));
}

TEST_F(StageSocketTest, ALengthBelowTheHeaderEndsTheConnection) {
    Connect();
    // The middle frame claims a length of 7, less than its own header of 8. The sound frame before
    // it is delivered; the one after it must not be.
    PeerSends(Frame{1, 5, "sound"}.Encode() + "\0\7\0\0\0\2\0\5"s + Frame{3, 5}.Encode());
    Await(1, 2);
    EXPECT_THAT(frames, ElementsAre(Frame{1, 5, "sound"}));
    EXPECT_THAT(states, ElementsAre(Connected, ConnectError));
    EXPECT_THAT(TakeErrors(), ElementsAre("OnRead Socket Receive Error.", HasSubstr("7 bytes")));
    // An empty frame here means that the peer saw the connection end.
    EXPECT_EQ(PeerReceives(), Frame{});
}

TEST_F(StageSocketTest, SeesThePeerCloseAtOnce) {
    Connect();
    peer.reset();
    Await(0, 2);
    EXPECT_FALSE(socket.GetConnectState());
    // A send after the loss logs an error but reports no further state, as the two states below
    // show.
    EXPECT_FALSE(Send({.id = 5}));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("OnRead Socket Receive Error.", "Send IsConnected Error."));
    EXPECT_THAT(states, ElementsAre(Connected, ConnectError));
}

TEST_F(StageSocketTest, EachFailedConnectReportsOnce) {
    // The temporary listener is gone at the end of the statement, so nothing listens on its port
    // any more.
    const int closedPort = TcpListener().Port();
    socket.Connect("127.0.0.1", closedPort);
    // Cut to 16 bits this would be the port of the live listener, so the connect fails only if the
    // whole number is checked.
    socket.Connect("127.0.0.1", 65'536 + listener.Port());

    // A listener whose queue is full leaves further peers unanswered.
    const auto queued = TcpSocket::Connect("127.0.0.1", listener.Port(), 60s);
    socket.connectTimeout = 0.05f;
    socket.Connect("127.0.0.1", listener.Port());

    socket.Close();
    EXPECT_THAT(states, ElementsAre(ConnectError, ConnectError, ConnectTimeOut));
    EXPECT_THAT(TakeErrors(), ElementsAre("Connect:Connection refused", HasSubstr("not a port"),
                                          "Connect timeout"));
}

TEST_F(StageSocketTest, ClosingIsSilentAndLeavesNothingForTheNextConnection) {
    for (std::uint16_t round = 0; round < 50; ++round) {
        Connect();
        const std::string frame = Frame{round, 5, "body"}.Encode();
        PeerSends(frame);
        Await(1);
        // A whole frame and 9 bytes of another, 8 of header and 1 of body. If that rest outlived
        // Close, it would spoil the first frame of the next round.
        PeerSends(frame + frame.substr(0, 9));
        socket.Close();
        // Whether the second frame arrives before Close is open, so the content is checked and not
        // the count. Emptying the list makes the next round's Await(1) wait for a new frame.
        EXPECT_THAT(std::exchange(frames, {}), testing::Each(Frame{round, 5, "body"}));
    }
    EXPECT_THAT(states, testing::Each(Connected));
}

TEST_F(StageSocketTest, AHalfWrittenFrameClosesTheConnection) {
    Connect();
    socket.sendTimeout = 0;
    // The peer reads nothing, so the system's buffers fill up until a frame fits only in part. The
    // limit on tries keeps the loop finite.
    for (int tries = 0; socket.IsConnected() && tries < 10'000; ++tries) {
        Send({.id = 5, .bytes = std::string(65'001, 'x')});
    }
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("only part")));
}

TEST_F(StageSocketTest, ABrokenPipeIsAnErrorAndNoSignal) {
    Connect();
    peer->Shutdown();
    // Writing after the shutdown would by default raise SIGPIPE and end the process; it has to
    // arrive as an exception instead.
    EXPECT_THAT([&] { peer->Send("x", 1s); }, ThrowsWith("Broken pipe"));
    Await(0, 2);
    TakeErrors();
}

TEST_F(StageSocketTest, HeartBeatIsDueAfterSilenceAndFatalWhenUnanswered) {
    Connect();
    Clock& clock = Clock::Instance();
    // Moves the clock by hand, so the steps add up: a beat is not due after 80 seconds but is
    // after 81. Counted from SetHeartBeat it is due at 31, the socket still stands at 61, and at
    // 62 it gives up.
    const auto isDueAfter = [&](double seconds) {
        clock.Advance(seconds);
        return socket.IsSendHeartBeat();
    };
    EXPECT_FALSE(isDueAfter(80));
    EXPECT_TRUE(isDueAfter(1));
    socket.SetHeartBeat(clock.RealTime(), 0);
    EXPECT_TRUE(isDueAfter(31));
    EXPECT_FALSE(isDueAfter(30));
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_FALSE(isDueAfter(1));
    EXPECT_THAT(states, ElementsAre(Connected, ConnectError));
    EXPECT_THAT(TakeErrors(), ElementsAre("HeartBeat,timeout."));
}

TEST_F(StageSocketTest, TheCipherCoversNativeRequestsAndAllThatArrives) {
    // Sets the shared key and keeps a copy to encrypt and decrypt with on the peer's side.
    const std::string key = Cryptography::Instance().AESKEY = "0123456789abcdef";
    socket.isEncrypt = true;
    Connect();
    const auto beat = std::make_shared<protocol::HeartBeatRequest>();
    // A required field is unset, so nothing is sent and the peer's first frame is the valid beat
    // after it.
    EXPECT_FALSE(Send({.id = 1003, .data = beat}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("required field")));
    beat->set_seq(7);
    Send({.id = 1003, .data = beat});
    EXPECT_EQ(DecryptAesEcb(PeerReceives().body, key), "\x08\x07");
    // Raw bytes go out as they are, even with encryption on; only the message in data was
    // encrypted. What arrives is decrypted under the same id 5.
    Send({.id = 5, .bytes = "script"});
    EXPECT_EQ(PeerReceives().body, "script");

    PeerSends(Frame{1, 5, EncryptAesEcb("secret", key)}.Encode());
    Await(1);
    EXPECT_THAT(frames, ElementsAre(Frame{1, 5, "secret"}));
}

} // namespace tarnwick
