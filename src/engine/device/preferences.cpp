/*
 * Keeps numbers and strings in a map in memory and writes the whole map to a JSON file when it
 * changes. The constructor loads the file once, and lookups go to the map alone. Set and Delete
 * both end in Save, which records in isSaved whether the file matches the map. That flag decides
 * whether a later call that changes nothing must still write.
 */
#include "engine/device/preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/loop/application.h"

namespace tarnwick {

Preferences::Preferences() : file(Application::Instance().DataFolder() / "preferences.json") {
    try {
        if (std::error_code unreachable; exists(file, unreachable)) Load();
    } catch (const Error& failure) {
        // Load may have stored some entries before it threw, and half a file must not pass for the
        // whole.
        values.clear();
        SetAside(failure.what());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int absent) const {
    const int* value = Find<int>(key);
    return value ? *value : absent;
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(absent);
}

void Preferences::Delete(std::string_view key) {
    // Deleting an absent key writes nothing, unless an earlier save failed and is still owed.
    if (values.erase(std::string(key)) || !isSaved) Save();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    // Setting the same value again costs no write, but after a failed save it serves as another
    // try.
    if (isSaved && entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Load() {
    for (const auto& [key, value] : JsonValue::Parse(ReadWholeFile(file), file).Members()) {
        if (value.IsString()) {
            values[key] = value.AsString();
        } else if (std::in_range<int>(value.AsInteger())) {
            values[key] = static_cast<int>(value.AsInteger());
        } else {
            value.Fail("the number is too large");
        }
    }
}

void Preferences::SetAside(std::string_view problem) {
    std::error_code failure;
    std::filesystem::path aside = file.string() + ".damaged";
    // Earlier damaged copies are kept: the names tried end in .damaged, then .damaged2, .damaged3.
    for (int serial = 2; exists(aside, failure); ++serial) {
        aside = fmt::format("{}.damaged{}", file.native(), serial);
    }
    rename(file, aside, failure);
    Log::Error("{}; the file {} set aside as {}", problem, failure ? "cannot be" : "is",
               aside.filename().string());
}

void Preferences::Save() {
    auto object = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    try {
        // Bytes that are not valid UTF-8 become replacement characters. By default dump would
        // throw nlohmann's own exception, which the catch below does not take.
        WriteWholeFile(file, object.dump(4, ' ', false, nlohmann::json::error_handler_t::replace));
        isSaved = true;
    } catch (const Error& failure) {
        Log::Error(failure.what());
        isSaved = false;
    }
}

} // namespace tarnwick
