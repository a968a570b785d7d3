#include <set>

#include <sys/wait.h>

#include "base/files.h"
#include "base/image.h"
#include "base/text.h"
#include "support/base/base_fixture.h"
#include "support/base/build_paths.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The client's program, on the sample's built-in resources with a still scene as its first.
struct Program : BaseFixture {
    Program() {
        create_directories(folder / "package");
        copy(BuildPaths::Sample() / "package/Builtin", folder / "package/Builtin",
             std::filesystem::copy_options::recursive);
        WriteFile("package/Builtin/SceneList.txt", "Login");
    }

    /// Gives the status. `script` calls the program as $client, or with no options as $program,
    /// cut off from the desktop. Left to itself, the message bus's library would start a bus for
    /// the test's display, and leak.
    int Shell(const std::string& script) {
        const std::string command =
            fmt::format("cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER\n"
                        "export DBUS_SESSION_BUS_ADDRESS=disabled:\n"
                        "program='{}'; client=\"$program --package package --data data\"\n"
                        "client=\"$client --size 320x180\"; ({}) 2>log",
                        folder.string(), BuildPaths::Program("tarnwick").string(), script);
        const int result = std::system(command.c_str());
        output = ReadWholeFile(folder / "log");
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }

    Image Picture(const std::string& name) { return Image::Decode(ReadWholeFile(folder / name)); }

    std::string output;
};

TEST_F(Program, DrawsTheSamePictureInAWindowAndWithoutOne) {
    ASSERT_EQ(Shell("$client --headless --run-for 0 --screenshot hidden.png"), 0) << output;
    ASSERT_EQ(Shell("xvfb-run -a $client --run-for 0 --screenshot shown.png"), 0) << output;

    const Image picture = Picture("hidden.png");
    EXPECT_EQ(picture.width, 320);
    EXPECT_TRUE(picture == Picture("shown.png"));

    std::set<std::uint32_t> colors;
    for (const Color32 pixel : picture.pixels) colors.insert(std::bit_cast<std::uint32_t>(pixel));
    EXPECT_GT(colors.size(), 100u);
}

TEST_F(Program, QuitsInGoodOrderOnASignal) {
    // The kernel tells when the program has begun to catch SIGTERM, the last one it asks for.
    for (const std::string signal : {"INT", "TERM"}) {
        const std::string script =
            fmt::format("$client --headless --screenshot {0}.png &\n"
                        "until grep -q '^SigCgt:.*[4-7c-f]...$' /proc/$!/status &&\n"
                        "      grep -q tarnwick /proc/$!/comm; do sleep 0.01; done\n"
                        "kill -PIPE $!; kill -{0} $!; wait $!",
                        signal);
        EXPECT_EQ(Shell(script), 0) << output;
        EXPECT_TRUE(exists(folder / (signal + ".png")));
    }
}

TEST_F(Program, AStartThatCannotGoOnEndsWithOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"$client --headless --bogus", "--bogus (tarnwick --help lists the options)"},
        {"$program --headless --pakage package", "--pakage"},
        {"$program --headless", "--package is required"},
        {"$client --headless --run-for -1", "--run-for"},
        {"$client --headless --size 1280", "--size"},
        {"$client --headless --size 0x720", "0x720"},
        {"$client --headless --run-for 0 --screenshot log/a.png", "log"},
    };
    for (const auto& [script, problem] : cases) {
        EXPECT_EQ(Shell(script), 1) << script;
        EXPECT_THAT(SplitLines(output), ElementsAre(HasSubstr(problem))) << script;
    }
}

TEST_F(Program, FolderThatIsNoPackageIsNamedWithWhatAPackageIs) {
    // An empty folder, the packer's output a level above its package, and the packer's input.
    create_directories(folder / "empty");
    const std::pair<std::string, std::string> cases[] = {
        {"nowhere", "\"nowhere\" does not exist"},
        {"empty", "\"empty\" is no package"},
        {".", "\".\" is no package"},
        {BuildPaths::Content().string(),
         fmt::format("\"{}\" is no package", BuildPaths::Content().string())},
    };
    for (const auto& [package, problem] : cases) {
        EXPECT_EQ(Shell(fmt::format("$client --headless --package '{}'", package)), 1) << package;
        EXPECT_THAT(SplitLines(output),
                    ElementsAre(AllOf(HasSubstr(problem),
                                      HasSubstr("a package is the folder \"package\" of "
                                                "tarnwick-pack's output"))));
    }
}

} // namespace
} // namespace tarnwick
