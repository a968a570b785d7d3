/*
 * Reads the package's settings file and parses it once, in the constructor, so later lookups work
 * on the parsed copy.
 */
#include "client/core/build_settings.h"

#include "base/files.h"
#include "engine/loop/application.h"

namespace tarnwick {

namespace {
constexpr const char* fileName = "BuildSettings.json";
}

// The file name goes to the parser as a second argument beside the text.
BuildSettings::BuildSettings()
    : settings(JsonValue::Parse(ReadWholeFile(Application::Instance().PackageFolder() / fileName),
                                fileName)) {}

} // namespace tarnwick
