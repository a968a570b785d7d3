#pragma once

#include <string>

#include "base/json.h"
#include "base/single.h"

namespace tarnwick {

/// The addresses and keys that a build is made with: "BuildSettings.json" in the package.
class BuildSettings : public Single<BuildSettings> {
public:
    BuildSettings();

    /// Throws for a setting that the build lacks.
    JsonValue At(std::string_view key) const { return settings.At(key); }
    const std::string& Get(std::string_view key) const { return At(key).AsString(); }

private:
    JsonValue settings;
};

} // namespace tarnwick
