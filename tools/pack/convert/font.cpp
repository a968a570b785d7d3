/*
 * Replaces a text file that names a font by the installed font file of that name.
 */
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "pack/convert/converters.h"

namespace tarnwick {

namespace {
constexpr const char* fontFolders[] = {"/usr/local/share/fonts", "/usr/share/fonts"};
}

FileSet ConvertFont(const std::filesystem::path& source, PackCache&) {
    const std::string name(Trim(ReadWholeFile(source)));
    // The first match wins, so a local font hides a system one. A "title.font" that holds
    // "Some.ttf" becomes "title.ttf".
    for (const char* folder : fontFolders) {
        for (const auto& font : ListFiles(folder)) {
            if (font.filename() != name) continue;
            return {{source.filename().replace_extension(font.extension()), ReadWholeFile(font)}};
        }
    }
    throw Error("{}: the font {} is not installed", source.native(), name);
}

} // namespace tarnwick
