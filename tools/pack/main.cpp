/*
 * Turns two required folder arguments into one Pack call and prints its counts; a std::exception
 * that escapes ends up on stderr with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "pack/pack.h"

int main(int argc, char** argv) try {
    std::string content;
    std::string out;
    CLI::App options("Packs a game's content into OUT/package/ and OUT/cdn/and/.");
    options.add_option("CONTENT", content, "The folder of the game's sources")->required();
    options.add_option("OUT", out, "The folder to write to")->required();
    // The macro returns from main by itself, so a wrong argument or --help ends here with nothing
    // packed.
    CLI11_PARSE(options, argc, argv);

    const tarnwick::PackReport report = tarnwick::Pack(content, out);
    fmt::print("Packed {}: {} files written, {} removed\n", out, report.written, report.removed);
} catch (const std::exception& failure) {
    fmt::print(stderr, "tarnwick-pack: {}\n", failure.what());
    return 1;
}
