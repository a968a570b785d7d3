#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "devserver/dev_server.h"

int main(int argc, char** argv) try {
    tarnwick::DevServerOptions settings{.httpPort = 8780, .gamePort = 9000};
    const CLI::Range portRange(0, 65535);
    CLI::App options("Stands in for the game's servers, on the loopback address only.");
    options.option_defaults()->always_capture_default();
    options.add_option("--cdn", settings.cdnFolder, "The packer's OUT/cdn")->required();
    options.add_option("--game-port", settings.gamePort, "0 takes a free one")->check(portRange);
    options.add_option("--http-port", settings.httpPort, "0 takes a free one")->check(portRange);
    CLI11_PARSE(options, argc, argv);

    // A client that hangs up while it is being answered ends that answer, not the server.
    std::signal(SIGPIPE, SIG_IGN);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    tarnwick::DevServer server(settings);

    // Whoever started the program may wait for this line: everything is listening by now.
    fmt::print("Serving {} and the game on port {}\n", server.Http().Url(), server.Game().Port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
} catch (const std::exception& failure) {
    fmt::print(stderr, "tarnwick-devserver: {}\n", failure.what());
    return 1;
}
