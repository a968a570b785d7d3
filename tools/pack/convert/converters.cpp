/*
 * Finds the sources below a folder and turns each into output files by the converter that its
 * extension selects. ListSources and ConvertSources both ask ConverterFor, so a folder with a
 * converter of its own is listed as one source and later handed over whole. Converters run in
 * parallel, but their results are merged afterwards on the calling thread, in the order of the
 * sources.
 */
#include "pack/convert/converters.h"

#include "base/files.h"
#include "pack/parallel.h"
#include "pack/settings.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

FileSet Copy(const fs::path& source, PackCache&) {
    return {{source.filename(), ReadWholeFile(source)}};
}

FileSet CopyCheckedJson(const fs::path& source, PackCache& cache) {
    // The parsed value is dropped: this is only a check, and the bytes go out as written.
    ReadJsonFile(source);
    return Copy(source, cache);
}

constexpr std::pair<std::string_view, Converter*> converters[] = {
    {".atlas", ConvertAtlas},    {".font", ConvertFont},   {".json", CopyCheckedJson},
    {".lua", CopyCheckedScript}, {".model", ConvertModel}, {".proto", ConvertProto},
    {".sheet", ConvertSheet},    {".sound", ConvertSound}, {".svg", ConvertSvg},
};

Converter* ConverterFor(const fs::path& source) {
    // Extensions are compared exactly, case included.
    for (const auto& [extension, converter] : converters) {
        if (source.extension() == extension) return converter;
    }
    return Copy;
}

} // namespace

std::vector<fs::path> ListSources(const fs::path& folder) {
    std::vector<fs::path> sources;
    for (const fs::path& path : ListFolder(folder)) {
        // Getting Copy back means that no converter claims the folder, so it is only a grouping
        // and is descended into. A folder "hero.sheet" stays whole.
        const bool onlyGroups = is_directory(path) && ConverterFor(path) == Copy;
        std::ranges::copy(onlyGroups ? ListSources(path) : std::vector{path},
                          std::back_inserter(sources));
    }
    return sources;
}

FileSet ConvertSources(const std::vector<fs::path>& sources, PackCache& cache,
                       const std::optional<fs::path>& root) {
    auto results = MapInParallel(
        sources, [&](const fs::path& source) { return ConverterFor(source)(source, cache); });
    FileSet files;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // With the root "assets", the source "assets/ui/a.svg" gives the folder "ui" and the
        // result "ui/a.png". AddFile throws when two sources give the same path.
        const fs::path folder = root ? sources[i].lexically_relative(*root).parent_path() : "";
        for (auto& [name, bytes] : results[i]) {
            AddFile(files, folder / name, std::move(bytes), sources[i]);
        }
    }
    return files;
}

} // namespace tarnwick
