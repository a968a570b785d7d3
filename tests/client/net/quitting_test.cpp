/*
 * Runs the real program as a process of its own, ends it with a signal while it is still
 * connecting, and judges it by its exit status and log.
 */
#include <sys/wait.h>

#include "base/files.h"
#include "support/base/build_paths.h"
#include "support/client/sample_fixture.h"
#include "transport/tcp_socket.h"

namespace tarnwick {

namespace {

/// The program, against a game server whose queue of connections is full: its connect waits out
/// its time-out.
struct Quitting : SampleFixture {
    Quitting() {
        EditPackage("GameConfig.txt", fmt::format(R"("{}")", server.Game().Port()),
                    fmt::format(R"("{}")", deaf.Port()));
    }

    // Port 0 lets the system pick a free one. The listener must come before `queued`, which
    // connects to it and stays open to keep the queue occupied.
    TcpListener deaf{0, 0};
    std::optional<TcpSocket> queued =
        TcpSocket::Connect("127.0.0.1", deaf.Port(), TcpSocket::Seconds(5));
};

TEST_F(Quitting, InTheMiddleOfAConnectEndsInGoodOrder) {
    // The loop waits for the log to show the connect and gives up if the program has died. The
    // final wait passes the program's own status on as the script's.
    const std::string script = fmt::format(
        "cd '{}'; '{}' --headless --package package --data data --size 64x64 --run-for 60 2>log &\n"
        "until grep -q 'connect ip=' log; do kill -0 $! || exit 1; sleep 0.01; done; "
        "sleep 0.2; kill -TERM $!; wait $!",
        folder.string(), BuildPaths::Program("tarnwick").string());
    const int status = std::system(script.c_str());
    const std::string log = ReadWholeFile(folder / "log");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_THAT(log, testing::HasSubstr("Connect timeout"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("exception")));
}

} // namespace

} // namespace tarnwick
