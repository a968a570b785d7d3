
#include <curl/curl.h>

#include "base/codec/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/download.h"
#include "client/resources/update/version_file.h"
#include "devserver/dev_server.h"
#include "harness/bench.h"
#include "support/base/allocations.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

namespace {

std::string CatalogueText(int firstLine, int lines) {
    std::string text;
    for (int line = firstLine; line < firstLine + lines; ++line) {
        const std::string id = fmt::format("Bundle{}", line);
        text +=
            ResourceConfig{
                .id = id, .path = "GameRes/", .extension = ".ab", .size = line, .hash = Md5Hex(id)}
                .FullDataToString();
        if (!text.ends_with('\n')) text += '\n';
    }
    if (ParseCatalogue(text).size() != SplitLines(text).size())
        throw Error("the catalogue is faulty");
    return text;
}

/// The same lines in `parts` catalogues, whose entries are all kept until the last is read. Either
/// way the entries fill more than a processor's cache: the comparison is of the parse alone, so
/// that one catalogue of many lines shows what it costs beyond those lines' share. Some of that is
/// its due: the table of the ids met so far is ten times as large, beyond the cache of one core.
Bench::Timed ParsingOf(int lines, int parts) {
    return [lines, parts](benchmark::State& state) {
        const int partLines = (Bench::IsBrief() ? lines / 100 : lines) / parts;
        std::vector<std::string> texts;
        for (int part = 0; part < parts; ++part)
            texts.push_back(CatalogueText(part * partLines, partLines));
        std::vector<std::vector<ResourceEntry>> entries(texts.size());
        for (auto _ : state) {
            for (std::size_t part = 0; part < texts.size(); ++part)
                entries[part] = ParseCatalogue(texts[part]);
            benchmark::DoNotOptimize(entries);
            for (auto& part : entries) part.clear();
        }
    };
}

/// A version file that a content server has filled with members of its own.
Bench::Timed VersionFileOf(int members) {
    return [members](benchmark::State& state) {
        const int count = Bench::IsBrief() ? members / 100 : members;
        std::string text = R"({"version": "1.0.0")";
        for (int member = 0; member < count; ++member)
            text += fmt::format(R"(, "key{}": {})", member, member);
        text += '}';
        const std::optional<VersionFile> file = VersionFile::Parse(text);
        if (!file || file->Get(fmt::format("key{}", count - 1)) != std::to_string(count - 1))
            throw Error("the version file is read wrongly");
        for (auto _ : state) benchmark::DoNotOptimize(VersionFile::Parse(text));
    };
}

/// A server with one large file.
struct LargeFile : Bench::Rig<EngineFixture> {
    LargeFile() {
        const std::string mebibyte(1 << 20, 'x');
        StagedFile file(folder / "Large");
        for (; entry.size < (Bench::IsBrief() ? 2 : 256) << 20; entry.size += std::ssize(mebibyte))
            file.Write(mebibyte);
        file.Commit();
        entry.hash = HexDigestOfFile(DigestKind::Md5, folder / "Large");
        rename(folder / "Large", folder / entry.ResPathWithMd5());
        FileUtils::WebPath() = server.Http().Url();
    }

    void Download() {
        DownLoad download;
        download.Load(entry);
        while (download.IsLoad()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(download.IsComplete());
    }

    void DownloadWithCurl() {
        const std::filesystem::path path = folder / "Copy";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, (server.Http().Url() + entry.ResPathWithMd5()).c_str());
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
        EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
        curl_easy_cleanup(curl);
        std::fclose(file);
        EXPECT_EQ(HexDigestOfFile(DigestKind::Md5, path), entry.hash);
        remove(path);
    }

    ResourceConfig entry{.id = "Large", .extension = ".ab"};
    DevServer server{{folder}};
};

Bench::Timed Downloading(void (LargeFile::*download)()) {
    return [download](benchmark::State& state) {
        LargeFile file;
        for (auto _ : state) (file.*download)();
    };
}

double DownloadPeakGrowth() {
    LargeFile file;
    return PeakGrowth([&] { file.Download(); });
}

const Bench::Entry parsing = Bench::Comparison{"catalogue/100,000 lines to ten of 10,000",
                                               ParsingOf(100'000, 1), ParsingOf(100'000, 10), 1.25};
const Bench::Entry versionFile = Bench::Comparison{"version file/80,000 members to 8,000",
                                                   VersionFileOf(80'000), VersionFileOf(8'000), 12};
const Bench::Entry download =
    Bench::Comparison{"download/256 MiB", Downloading(&LargeFile::Download),
                      Downloading(&LargeFile::DownloadWithCurl), 1.25, 2};
const Bench::Entry memory =
    Bench::Figure{"download/growth of peak memory", DownloadPeakGrowth, "MiB", 16};

} // namespace

} // namespace tarnwick
