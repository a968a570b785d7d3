/*
 * Lays out a content folder, packs it and reads files back from the result, so that a test goes
 * from `Source` to `PackInto` to `Packed` or `Asset`.
 */
#pragma once

#include "base/files.h"
#include "base/json.h"
#include "base/zip.h"
#include "pack/pack.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

/// The least content that packs.
class PackFixture : public BaseFixture {
protected:
    PackFixture() {
        Source("package/ResGroup.txt", "{}");
        Source("package/Version.txt", "{\"version\": \"1.0\"}");
    }

    void Source(const std::string& name, std::string_view bytes) {
        WriteFile("content/" + name, bytes);
    }

    PackReport PackInto(const char* out = "out") { return Pack(folder / "content", folder / out); }
    // Reads from `out` whatever folder `PackInto` was given, so a pack into another folder has to
    // be read directly.
    std::string Packed(const std::string& name) { return ReadWholeFile(folder / "out" / name); }

    std::string Asset(const std::string& bundle, const std::string& file) {
        return ZipArchive(Packed("package/GameRes/" + bundle + ".ab"), bundle).Read(file);
    }

    static std::string Svg(int width, int height, std::string_view shapes) {
        return fmt::format(
            "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>{}</svg>", width,
            height, shapes);
    }
};

} // namespace tarnwick
