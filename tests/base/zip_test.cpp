#include "base/zip.h"

#include "support/base/base_fixture.h"

namespace tarnwick {

namespace {
const std::map<std::string, std::string> files = {
    {"empty", ""}, {"long.txt", std::string(200'000, 'x')}, {"城.txt", "castle"}};
}

TEST(Zip, GivesBackWhatWentIn) {
    const ZipArchive archive(MakeZip(files), "a.ab");
    std::map<std::string, std::string> read;
    for (const std::string& name : archive.FileNames()) read[name] = archive.Read(name);
    EXPECT_TRUE(read == files);
    EXPECT_THAT([&] { archive.Read("other"); }, ThrowsWith("a.ab: other"));
    EXPECT_THAT(ZipArchive(MakeZip({}), "none.ab").FileNames(), testing::IsEmpty());
}

TEST(Zip, IsTheSameInEveryTimeZone) {
    const std::string here = MakeZip(files);
    setenv("TZ", "Pacific/Auckland", 1);
    EXPECT_EQ(MakeZip(files), here);
    unsetenv("TZ");
}

TEST(Zip, DamageIsAnErrorThatNamesTheFile) {
    std::string bytes = MakeZip(files);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THAT([&] { ZipArchive(bytes.substr(0, size), "a.ab"); }, ThrowsWith("a.ab")) << size;
    }
    bytes[bytes.find("城.txt") + std::strlen("城.txt") + 2] ^= 1;
    EXPECT_THAT([&] { ZipArchive(bytes, "a.ab").Read("城.txt"); }, ThrowsWith("a.ab"));
}

} // namespace tarnwick
