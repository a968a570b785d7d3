/*
 * Checks the resource catalogue from its text to the objects made from it, along with the file and
 * hash helpers beneath. Bundles and texts are first added to the catalogue, then loaded, and just
 * then asked for by package and name. Faulty input is expected to leave a log line and pass over
 * the one entry, not to stop the rest. Removing a package ends its originals and sprites, while
 * copies already made live on.
 */
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/files/hash_utils.h"
#include "client/resources/loading/load_manager.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Catalogue = ClientFixture;

TEST_F(Catalogue, ReadsEachFormOfLineAndSkipsTheFaultyOnes) {
    std::vector<std::string> lines;
    // The columns are name, folder, ending and type, with optional ones behind. A fifth column
    // alone becomes the last value, as the 2 of b. Seven columns give size, hash and last value,
    // as in c. With six, as in d, the size and hash are not taken over. The folder "./" becomes
    // empty.
    for (const ResourceEntry& entry : ParseCatalogue("a\t./\t.txt\t0\r\n\r\n"
                                                     "b\tGameRes/UI/\t.ab\t1\t2\n"
                                                     "c\tGameRes/Ui/\t.ab\t0\t1234\tabc\t1\n"
                                                     "d\t./\t.ab\t0\t1234\tabc\n"
                                                     "a\t./\t.ab\t1\n"
                                                     "e\t./\t.ab\tone\n"
                                                     "f\t../\t.ab\t1\n"
                                                     "g\t./\t.ab\t1\t5\t/../../x\t1\n"
                                                     "short\t./\t.ab\n"
                                                     "h\t./\t.ab\t1")) {
        lines.push_back(ReplaceAll(entry->DataToString(), "\t", " "));
    }
    EXPECT_THAT(lines, ElementsAre("a  .txt 0 1 0  0 0 0", "b GameRes/UI/ .ab 1 10 0  0 0 2",
                                   "c GameRes/Ui/ .ab 0 1 1234 abc 0 0 1", "d  .ab 0 1 0  0 0 0"));
    // The second a is refused as a repeat, e has a word for its type, and f and g hold "../" in
    // the folder and in the hash. The line with three columns and the one after it give neither an
    // entry nor an error.
    EXPECT_THAT(TakeErrors(), ElementsAre("资源配置重复a", HasSubstr("e is skipped"),
                                          HasSubstr("f is skipped"), HasSubstr("g is skipped")));
}

TEST_F(Catalogue, ManifestsSayWhatToUnpackAndWhereViewsAre) {
    ResourceManager& resources = ResourceManager::Instance();
    AddText("ResGroup", R"({"Manifest": ["UIManifest"], "Far": ["Views", "Map"]})");
    // Semicolons part the entries, and a comma parts package from view. The second entry for Views
    // repeats a key and is reported, while Bag is found in Other.
    AddText("UIManifest", "Views,Shop;Other,Bag;Views,Again");
    AddBundle("Views", {{"Shop.json", R"({"type": "Template"})"}, {"Unlisted.txt", ""}})->resType =
        ResourceType::Object;
    resources.Find("Views")->size = 10;
    // A negative size counts by its amount towards the whole, but not towards the download: 10 + 5
    // = 15 in all, 10 to fetch.
    resources.Add("Map", "", ".ab")->size = -5;
    // Both texts must be loaded before the next two calls, which build the groups and the view
    // table from them.
    LoadNow({"ResGroup", "UIManifest"});
    LoadManager::Instance().SetResGroup();
    resources.InitManifest();
    EXPECT_THAT(TakeErrors(), ElementsAre("manifestDic ContainsKey key==== Views"));
    EXPECT_EQ(resources.GetUIPrefabPackage("Bag"), "Other");
    EXPECT_FALSE(resources.IsDownload("Far"));
    EXPECT_EQ(resources.GetResSize("Far"), 15);
    EXPECT_EQ(resources.GetDownloadSize("Far"), 10);

    LoadNow({"Views"});
    const Ref<Object> original = resources.GetResource("Views", "Shop");
    const Ref<SceneObject> copy = resources.GetResourceGO("Views", "Shop");
    EXPECT_FALSE(resources.GetResource("Views", "Unlisted"));
    // The original goes with its package, while the copy made from it is an object of its own and
    // stays.
    resources.RemoveResource("Views", false);
    EXPECT_TRUE(copy && !original && !resources.HasResource("Views"));
}

TEST_F(Catalogue, SpriteIsCutOnceAboutTheCentreOfItsUntrimmedPicture) {
    AddBundle("Army",
              {{"Sheet.png", Image(64, 64).EncodePng()},
               {"config.json", R"({"type": "SpriteAtlas", "texture": "Sheet", "datas": [
        {"name": "a", "x": 8, "y": 4, "w": 10, "h": 20, "ox": 6, "oy": 0, "sw": 16, "sh": 20},
        {"name": "b", "x": 8, "y": 4, "w": 10, "h": 20}]})"}},
              ResourceType::SpriteAtlas);
    LoadNow({"Army"});
    ResourceManager& resources = ResourceManager::Instance();
    const Ref<Sprite> sprite = resources.GetSprite("Army", "a");
    // The untrimmed picture is 16 wide, so its centre is at 8. The cut begins at 6, which puts the
    // centre 2 into a width of 10, hence 0.2. Upright nothing was trimmed: 10 of 20 is 0.5.
    EXPECT_EQ(sprite->Pivot(), Vector2(0.2f, 0.5f));
    // A sprite already cut is handed out again, and the pivot asked for now is ignored.
    EXPECT_EQ(resources.GetSprite("Army", "a", Vector2()), sprite);
    // The border shrinks the rectangle: x is 8 + 1, the width 10 - 1 - 2, y is 4 + 3 and the
    // height 20 - 3 - 4.
    EXPECT_EQ(resources.GetSprite("Army", "b", Vector2(), {1, 2, 3, 4})->PixelRect(),
              (Rect{9, 7, 7, 13}));
    resources.RemoveResource("Army", true);
    EXPECT_FALSE(resources.GetSprite("Army", "a"));
}

using FileHelpers = ClientFixture;

TEST_F(FileHelpers, FailWithALogLineAndPassOverWhatIsMissing) {
    const std::string file = FileUtils::PersistentDataPath("deep/a.l");
    EXPECT_EQ(FileUtils::ReadFile(file), "");
    // A missing source counts as success, and reading or hashing it gives an empty text. None of
    // these logs an error.
    EXPECT_TRUE(FileUtils::CopyFile(file, file + "2"));
    EXPECT_EQ(HashUtils::CRC32(file), "");

    EXPECT_TRUE(FileUtils::WriteFile(file, "1234") && FileUtils::WriteStringFile(file, "56789"));
    // The second write appends, so the file holds "123456789", whose CRC-32 is the standard check
    // value.
    EXPECT_EQ(HashUtils::CRC32(file), "cbf43926");
    // A file cannot serve as a folder, so this write has to fail. It gives the single error line.
    EXPECT_FALSE(FileUtils::WriteFile(file + "/below", ""));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));

    std::vector<std::string> lines;
    FileUtils::ReadFile(WriteFile("data/b.META", "\xEF\xBB\xBFone\r\n\ntwo\n"), lines);
    // The byte order mark is dropped, both kinds of line ending are understood, an empty line is
    // kept, and the last ending adds no further line.
    EXPECT_THAT(lines, ElementsAre("one", "", "two"));
    // The file ending in ".l" passes, while b.META is left out although its capitals differ from
    // the lists.
    EXPECT_THAT(FileUtils::GetFiles(options.dataFolder, ".lua|.meta", ".meta"), ElementsAre(file));
}

} // namespace

} // namespace tarnwick
