#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarnwick {

/// A place in a parsed JSON text, for reading. Asking it for what it does not hold throws an
/// `Error` that names the text's origin and the place: "Main.json: children[2].scale: expected
/// ...".
class JsonValue {
public:
    static JsonValue Parse(std::string_view text, std::string origin);

    /// For replies from outside, where anything but a JSON object is simply no answer.
    static std::optional<JsonValue> TryParseObject(std::string_view text, std::string origin);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;

    /// A string as it is, null as "", anything else as JSON.
    std::string ToText() const;

    std::vector<JsonValue> Items() const;

    /// In the order of the text.
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    std::optional<JsonValue> Find(std::string_view key) const;
    JsonValue At(std::string_view key) const;

    /// The member as `ToText` gives it; "" when there is none.
    std::string TextAt(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json& node);

    /// The way from the root, such as "children[2].scale". Only a failure asks for it, so a value
    /// carries nothing for it: its place is found from its address.
    std::string Path() const;
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* node;
};

/// A JSON object of string members, in the order given. Bytes that are not UTF-8 become U+FFFD.
std::string MakeJsonObject(const std::vector<std::pair<std::string, std::string>>& members);

} // namespace tarnwick
