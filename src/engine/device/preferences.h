#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/single.h"

namespace tarnwick {

/// Small values that last from run to run, in "preferences.json" in the data folder. A change is in
/// the file when its call returns; one that cannot be written is logged, and holds for this run.
class Preferences : public Single<Preferences> {
public:
    /// Sets a damaged file aside and starts empty.
    Preferences();

    bool Has(std::string_view key) const { return values.contains(key); }

    // A value of the other type counts as absent.
    int GetInt(std::string_view key, int absent = 0) const;
    std::string GetString(std::string_view key, std::string_view absent = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void SetAside(std::string_view problem);
    void Save();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool isSaved = true;
};

} // namespace tarnwick
