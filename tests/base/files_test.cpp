/*
 * Checks that files are replaced only on commit, that errors name the path, and that names leading
 * out of a folder are recognised.
 */
#include "base/files.h"

#include "support/base/base_fixture.h"

namespace tarnwick {

using Files = BaseFixture;

TEST_F(Files, AreReplacedWholeOrNotAtAll) {
    const auto path = WriteFile("new/folder/a", "old");
    {
        StagedFile dropped(path);
        // Two staged files for one path must not share their temporary storage, or "lost" could
        // reach the target.
        StagedFile kept(path);
        dropped.Write("lost");
        kept.Write("new");
        EXPECT_EQ(ReadWholeFile(path), "old");
        kept.Commit();
    }
    EXPECT_EQ(ReadWholeFile(path), "new");
    // The single entry shows that neither staged file left anything beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(Files, FailuresNameTheFile) {
    const auto file = WriteFile("full/a", "");
    EXPECT_THAT([&] { ReadWholeFile(folder / "missing"); }, ThrowsWith("missing: No such file"));
    EXPECT_THAT([&] { ReadWholeFile(folder / "full"); }, ThrowsWith("full"));
    // A file stands where the path needs a folder.
    EXPECT_THAT([&] { WriteWholeFile(file / "b", ""); }, ThrowsWith("a/b"));
    EXPECT_THAT([&] { WriteWholeFile(folder / "full", ""); }, ThrowsWith("cannot replace"));
}

TEST_F(Files, NamesThatLeaveTheirFolderAreKnown) {
    for (auto name : {"a", "a/b..c/..d", "./a"}) EXPECT_TRUE(StaysInsideFolder(name)) << name;
    for (auto name : {"..", "/a", "a/../../b", "..\\a"}) EXPECT_FALSE(StaysInsideFolder(name));
    // The length keeps the zero byte and the letter after it in the name.
    EXPECT_FALSE(StaysInsideFolder({"..\0a", 4}));
}

} // namespace tarnwick
