/*
 * Runs the packer on small contents, as a function and as a program, and checks its catalogues,
 * its repacking and its refusals. The output has two halves: `package/`, and `cdn/and/` for the
 * server, where bundle names carry digests. Two tests compare whole folders, so that a stray or
 * stale file fails them as a wrong byte does.
 */
#include <sys/wait.h>

#include "base/codec/digest.h"
#include "base/text.h"
#include "pack/file_set.h"
#include "pack_fixture.h"
#include "support/base/build_paths.h"

namespace tarnwick {

using namespace testing;
using Packer = PackFixture;

TEST_F(Packer, CataloguesDescribeThePackageAndTheServer) {
    Source("bundles/Lua/deep/Main.lua", "return 1");
    Source("bundles/Views/Shop.json", "{}");
    Source("bundles/Views/bundle.json", R"({"views": true, "type": "Object"})");
    Source("bundles/Extra/Note.txt", "later");
    // This level keeps the bundle out of the package, though the manifest and the server's
    // catalogue still list it.
    Source("bundles/Extra/bundle.json", R"({"level": "DownloadAtUse"})");
    Source("texts/Prices.txt", "1|2");
    Source("builtin/Scenes/Boot.json", "{}");
    Source("server/News.txt", "news");
    PackInto();

    EXPECT_EQ(Packed("package/Resource.txt"),
              "ResGroup\t./\t.txt\t0\t0\nManifest\t./\t.txt\t0\t0\nUIManifest\t./\t.txt\t0\t0\n"
              "Prices\tGameRes/\t.txt\t0\t0\nLua\tGameRes/\t.ab\t1\t0\n"
              "Views\tGameRes/UI/\t.ab\t0\t0\n");
    EXPECT_EQ(Packed("package/Manifest.txt"), "Extra,Note;Lua,Main");
    EXPECT_EQ(Packed("package/UIManifest.txt"), "Views,Shop");
    EXPECT_EQ(Packed("package/Builtin/Scenes/Boot.json"), "{}");
    EXPECT_EQ(Asset("Lua", "Main.lua"), "return 1");
    EXPECT_FALSE(exists(folder / "out/package/GameRes/Extra.ab"));

    const std::string lua = Packed("package/GameRes/Lua.ab");
    // The line stops before its last column, which differs: 0 in the package's catalogue, 1 on the
    // server, and 2 there for `Extra`.
    const auto line = fmt::format("Lua\tGameRes/\t.ab\t1\t{}\t{}\t", lua.size(), Md5Hex(lua));
    // ResourceMd5.txt holds the text that completes the catalogue's name, so it is read first.
    const auto server =
        Packed("cdn/and/ResourceFull_" + Packed("cdn/and/ResourceMd5.txt") + ".txt");
    EXPECT_THAT(Packed("package/ResourceFull.txt"), HasSubstr(line + "0\n"));
    EXPECT_THAT(server, HasSubstr(line + "1\n"));
    EXPECT_THAT(server, ContainsRegex("\nExtra\t[^\n]*\t2\n"));
    EXPECT_EQ(Packed("cdn/and/GameRes/Lua_" + Md5Hex(lua) + ".ab"), lua);
    EXPECT_EQ(Packed("cdn/and/Version.txt"), Packed("package/Version.txt"));
    EXPECT_EQ(Packed("cdn/and/News.txt"), "news");
}

TEST_F(Packer, RepackingTouchesOnlyWhatChangedAndEqualsPackingAfresh) {
    Source("bundles/Art/Ui.atlas/Dot.svg", Svg(4, 4, "<circle r='3'/>"));
    // Noise has to come out the same in both packs, or the comparison with a fresh folder at the
    // end would fail.
    Source("bundles/Art/Hiss.sound", R"({"voices": [{"wave": "noise", "notes": "4000"}]})");
    Source("bundles/Lua/Main.lua", "return 1");
    Source("builtin/Old/Gone.txt", "");
    PackInto();

    // Nothing is drawn again, or the packer would miss the program that draws.
    const std::string searchPath = getenv("PATH");
    setenv("PATH", "/nowhere", 1);
    EXPECT_EQ(PackInto().written, 0);
    setenv("PATH", searchPath.c_str(), 1);

    Source("bundles/Lua/Main.lua", "return 2");
    // Files that go away are deleted but not counted in `written`, which stays at 5.
    remove_all(folder / "content/builtin");
    EXPECT_EQ(PackInto().written, 5) << "the bundle and the full catalogue twice, and its name";
    EXPECT_FALSE(exists(folder / "out/package/Builtin"));
    PackInto("fresh");
    // The old bundle's copy on the server has another digest in its name, so it would show up here
    // as an extra file if repacking left it behind.
    EXPECT_TRUE(ReadFolder(folder / "out") == ReadFolder(folder / "fresh"));
}

TEST_F(Packer, FaultsNameTheirFileAndLeaveTheOutputAlone) {
    Source("bundles/A/Main.lua", "");
    PackInto();
    const FileSet before = ReadFolder(folder / "out");
    // A case adds one file beside `A/Main.lua`. A second Main.lua collides with it even from a
    // subfolder, and a bundle called Version collides with Version.txt. A comma parts names in
    // Manifest.txt, where `a,b` would read as two.
    const std::array<const char*, 3> cases[] = {
        {"A/more/Main.lua", "", "more/Main.lua: there is already a file named Main.lua"},
        {"A/View.json", "{\n,", "View.json: parse error at line 2"},
        {"A/a,b.txt", "", "\"a,b\" may not hold"},
        {"Version/a.txt", "", "the id Version is taken"},
        {"A/bundle.json", R"({"path": "../"})", "bundle.json: path: expected a folder inside"},
        {"A/bundle.json", R"({"levle": 1})", "bundle.json: levle: the keys here are"},
        {"A/Icon.svg", "<svg", "Icon.svg: rsvg-convert failed"},
        {"A/Text.font", "Absent.ttf", "Text.font: the font Absent.ttf is not installed"},
        {"A/Ui.atlas/atlas.json", R"({"borders": {"Box": []}})", "borders.Box: there is no pic"},
        {"A/Ping.sound", R"({"voices": [{"notes": "C4 H4"}]})", "notes: \"H4\" is not a note"},
        {"A/Hut.model", R"({"parts": [{"shape": "egg", "color": "red"}]})", "parts[0].shape"},
        {"A/deep/Broken.lua", "local x =\nend",
         "A/deep/Broken.lua:2: unexpected symbol near 'end'"},
    };
    for (auto [name, bytes, message] : cases) {
        Source("bundles/" + std::string(name), bytes);
        EXPECT_THAT([&] { PackInto(); }, ThrowsWith(message));
        remove_all(folder / "content/bundles");
        // After the first case the sources really differ from the last good pack, so output
        // written before the fault was found would show in the comparison.
        Source("bundles/A/Main.lua", "-- changed");
    }
    EXPECT_TRUE(ReadFolder(folder / "out") == before);
}

TEST_F(Packer, ProgramEndsWithOneLineAndAFailingStatus) {
    Source("bundles/A/Main.lua", "return {\n    1,\n    2\n    3,\n}\n");
    const std::string command = fmt::format("cd '{}' && '{}' content out 2>log", folder.string(),
                                            BuildPaths::Program("tarnwick-pack").string());
    const int status = std::system(command.c_str());
    // The exit status has a meaning only for a process that ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(SplitLines(ReadWholeFile(folder / "log")),
                ElementsAre(EndsWith("content/bundles/A/Main.lua:4: '}' expected (to close '{' at "
                                     "line 1) near '3'")));
    EXPECT_FALSE(exists(folder / "out"));
}

TEST_F(Packer, RefusesToWriteOverItsSources) {
    // The source folder, the same with a slash at the end, and a folder inside it reached through
    // `..` are refused alike.
    for (auto out : {"content", "content/", "content/package/../more"}) {
        EXPECT_THAT([&] { PackInto(out); }, ThrowsWith("would overwrite")) << out;
    }
}

} // namespace tarnwick
