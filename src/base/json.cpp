#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace tarnwick {

using Json = nlohmann::ordered_json;

struct JsonValue::Document {
    Json root;
    std::string origin;
};

namespace {

/// Everything that reads a document recurses, so the text must not choose how deep.
constexpr int maxDepth = 200;

std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The way from `from` down to `target`. Only a failure needs it, so it is searched for then.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value())) {
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

} // namespace

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& node)
    : document(std::move(document)), node(&node) {}

JsonValue JsonValue::Parse(std::string_view text, std::string origin) {
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) throw Error("{}: nested more than {} deep", origin, maxDepth);
        return true;
    };
    try {
        const auto document = std::make_shared<Document>();
        document->root = Json::parse(text, limitDepth);
        document->origin = origin;
        return {document, document->root};
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        throw Error("{}: {}", origin, message.substr(message.find("] ") + 2));
    }
}

std::optional<JsonValue> JsonValue::TryParseObject(std::string_view text, std::string origin) {
    try {
        JsonValue value = Parse(text, std::move(origin));
        if (value.IsObject()) return value;
    } catch (const Error&) {
    }
    return std::nullopt;
}

bool JsonValue::IsNull() const {
    return node->is_null();
}

bool JsonValue::IsBool() const {
    return node->is_boolean();
}

bool JsonValue::IsNumber() const {
    return node->is_number();
}

bool JsonValue::IsString() const {
    return node->is_string();
}

bool JsonValue::IsArray() const {
    return node->is_array();
}

bool JsonValue::IsObject() const {
    return node->is_object();
}

bool JsonValue::AsBool() const {
    Expect(IsBool(), "true or false");
    return node->get<bool>();
}

std::int64_t JsonValue::AsInteger() const {
    const bool isTooLarge = node->is_number_unsigned() && node->get<std::uint64_t>() > INT64_MAX;
    Expect(node->is_number_integer() && !isTooLarge, "a whole number");
    return node->get<std::int64_t>();
}

double JsonValue::AsNumber() const {
    Expect(IsNumber(), "a number");
    return node->get<double>();
}

const std::string& JsonValue::AsString() const {
    Expect(IsString(), "a string");
    return node->get_ref<const std::string&>();
}

std::string JsonValue::ToText() const {
    if (IsNull()) return "";
    return IsString() ? AsString() : Dump(*node);
}

std::vector<JsonValue> JsonValue::Items() const {
    Expect(IsArray(), "an array");
    std::vector<JsonValue> items;
    for (const Json& item : *node) items.push_back({document, item});
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& item : node->items())
        members.push_back({item.key(), {document, item.value()}});
    return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto member = node->find(std::string(key));
    if (member == node->end()) return std::nullopt;
    return JsonValue(document, *member);
}

JsonValue JsonValue::At(std::string_view key) const {
    if (auto member = Find(key)) return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

std::string JsonValue::TextAt(std::string_view key) const {
    const std::optional<JsonValue> member = Find(key);
    return member ? member->ToText() : "";
}

void JsonValue::Fail(std::string_view problem) const {
    const std::string path = PathTo(*node, document->root).value_or("");
    if (path.empty()) throw Error("{}: {}", document->origin, problem);
    throw Error("{}: {}: {}", document->origin, path.substr(path.starts_with('.')), problem);
}

void JsonValue::Expect(bool holds, std::string_view kind) const {
    if (!holds) Fail(fmt::format("expected {}", kind));
}

std::string MakeJsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    Json object = Json::object();
    for (const auto& [key, value] : members) object[key] = value;
    return Dump(object);
}

} // namespace tarnwick
