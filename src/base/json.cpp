#include "base/json.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace tarnwick {

using Json = nlohmann::ordered_json;

namespace {

using JsonObject = Json::object_t;

/// Everything that reads a document recurses, so the text must not choose how deep.
constexpr int maxDepth = 200;

/// An object of fewer members is searched in place; a larger one gets an index of its keys, so
/// that reading and searching cost time linear in the text.
constexpr std::size_t searchedInPlace = 8;

std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Where the keys of a large object are, by open addressing. A slot holds a key's hash and its
/// place in the object, so no key is stored twice and a search chases no pointers.
class KeyIndex {
public:
    bool IsEmpty() const { return slots.empty(); }

    std::optional<std::size_t> Find(const JsonObject& members, std::string_view key) const {
        if (IsEmpty()) return std::nullopt;
        const std::uint32_t hash = Hash(key);
        for (std::size_t at = hash & Mask(); slots[at].place; at = (at + 1) & Mask()) {
            const std::size_t place = slots[at].place - 1;
            if (slots[at].hash == hash && members.begin()[place].first == key) return place;
        }
        return std::nullopt;
    }

    /// For a key that is not in the index yet.
    void Add(std::string_view key, std::size_t place) {
        if (place >= UINT32_MAX) throw Error("an object of more than {} members", UINT32_MAX - 1);
        if ((count + 1) * 4 > slots.size() * 3) Grow();
        Put({Hash(key), static_cast<std::uint32_t>(place + 1)});
        ++count;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = 0; ///< Counted from 1: 0 is an empty slot.
    };

    static std::uint32_t Hash(std::string_view key) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>()(key));
    }

    std::size_t Mask() const { return slots.size() - 1; }

    void Put(Slot slot) {
        std::size_t at = slot.hash & Mask();
        while (slots[at].place) at = (at + 1) & Mask();
        slots[at] = slot;
    }

    /// Keeps a quarter of the slots empty at least, and the count of slots a power of two.
    void Grow() {
        const std::size_t size = slots.empty() ? 16 : 2 * slots.size();
        const std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
        for (const Slot& slot : old) {
            if (slot.place) Put(slot);
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

/// The member of `key`, or null: a small object is searched in place, a larger one through its
/// index. For a const object or one being built.
template <class Object>
auto MemberOf(Object& members, const KeyIndex* index, std::string_view key)
    -> decltype(members.data()) {
    if (index && !index->IsEmpty()) {
        const auto place = index->Find(members, key);
        return place ? members.data() + *place : nullptr;
    }
    const auto member = std::ranges::find(members, key, &JsonObject::value_type::first);
    return member == members.end() ? nullptr : &*member;
}

/// Which array or object holds a value, and where, found from the value's address alone. The
/// values of one container lie side by side, so its storage is one range of addresses; the ranges
/// of a tree never overlap, and sorted they are searched by halves.
class Containers {
public:
    struct Place {
        const Json* container;
        std::size_t index;
    };

    explicit Containers(const Json& root) {
        Add(root);
        std::ranges::sort(ranges, {}, &Range::first);
    }

    /// Nothing for the root, which no container holds.
    std::optional<Place> Holding(const Json& node) const {
        const auto address = reinterpret_cast<std::uintptr_t>(&node);
        auto range = std::ranges::upper_bound(ranges, address, {}, &Range::first);
        if (range == ranges.begin() || address >= (--range)->end) return std::nullopt;
        return Place{range->container, (address - range->first) / range->stride};
    }

private:
    struct Range {
        std::uintptr_t first;
        std::uintptr_t end;
        std::size_t stride; ///< The size of one element: a value, or an object's key and value.
        const Json* container;
    };

    template <class Elements>
    void AddRange(const Json& container, const Elements& elements) {
        if (elements.empty()) return;
        const auto first = reinterpret_cast<std::uintptr_t>(elements.data());
        const std::size_t stride = sizeof(typename Elements::value_type);
        ranges.push_back({first, first + elements.size() * stride, stride, &container});
    }

    void Add(const Json& node) {
        if (node.is_array()) {
            AddRange(node, node.get_ref<const Json::array_t&>());
        } else if (node.is_object()) {
            AddRange(node, node.get_ref<const JsonObject&>());
        } else {
            return;
        }
        for (const Json& child : node) Add(child);
    }

    std::vector<Range> ranges;
};

/// Adds the members of one object in the order of their keys' first appearance. A repeated key
/// keeps that first place and takes the later value, as JavaScript reads such an object.
class MemberList {
public:
    explicit MemberList(JsonObject& members) : members(&members) {}

    /// The place of the value of `key`. It still holds the earlier value when the key is repeated.
    Json& Slot(std::string key) {
        if (const auto member = MemberOf(*members, &index, key)) return member->second;
        if (members->size() == members->capacity()) Grow();
        members->emplace_back(std::move(key), nullptr);
        const std::size_t size = members->size();
        if (size == searchedInPlace) {
            for (std::size_t place = 0; place < size; ++place)
                index.Add(members->begin()[place].first, place);
        } else if (size > searchedInPlace) {
            index.Add(members->back().first, size - 1);
        }
        return members->back().second;
    }

    /// Empty for an object that is searched in place.
    KeyIndex TakeIndex() { return std::move(index); }

private:
    /// A small object doubles its room, as a vector does, to stay as compact as the library's own
    /// objects: reading a list of them is bound by how much of it the cache holds. A large one
    /// grows fourfold, to copy its keys fewer times. The vector itself would copy the values too,
    /// since a const key cannot move: every nested value would be copied whole, and the index of
    /// keys of a large one, kept by the object's address, would be left to whatever object is made
    /// there next. So the values are moved.
    void Grow() {
        const std::size_t size = members->size();
        JsonObject grown;
        grown.reserve(size < searchedInPlace ? std::max<std::size_t>(2 * size, 1) : 4 * size);
        for (auto& [key, value] : *members) grown.emplace_back(key, std::move(value));
        members->swap(grown);
    }

    JsonObject* members;
    KeyIndex index;
};

struct Tree {
    Json root;
    std::string origin;
    /// The keys of every object that is not searched in place.
    std::unordered_map<const JsonObject*, KeyIndex> indexes;
    /// Values that a repeated key replaced. They live on so that no index outlives its object.
    std::vector<Json> replaced;
};

/// Builds a tree from the parser's events, and refuses texts nested too deep.
class TreeBuilder {
public:
    explicit TreeBuilder(Tree& tree) : tree(tree) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) {
        Json& object = Place(Json::object());
        open.push_back({&object, MemberList(object.get_ref<JsonObject&>())});
        return true;
    }

    bool key(Json::string_t& key) {
        LimitDepth();
        Json& slot = open.back().members->Slot(std::move(key));
        if (!slot.is_null()) tree.replaced.push_back(std::exchange(slot, nullptr));
        next = &slot;
        return true;
    }

    bool end_object() {
        KeyIndex index = open.back().members->TakeIndex();
        if (!index.IsEmpty())
            tree.indexes.emplace(&open.back().node->get_ref<const JsonObject&>(), std::move(index));
        open.pop_back();
        return true;
    }

    bool start_array(std::size_t) {
        open.push_back({&Place(Json::array()), std::nullopt});
        return true;
    }

    bool end_array() {
        open.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& failure) {
        const std::string_view message = failure.what();
        throw Error("{}: {}", tree.origin, message.substr(message.find("] ") + 2));
    }

private:
    struct Open {
        Json* node;
        std::optional<MemberList> members; ///< Only for an object.
    };

    template <class Value>
    bool Add(Value&& value) {
        Place(Json(std::forward<Value>(value)));
        return true;
    }

    /// Puts the value where the text has it, and returns it in its final place. That place stays
    /// while the value is open, since nothing else is added to its container in the meantime.
    Json& Place(Json value) {
        LimitDepth();
        if (open.empty()) return tree.root = std::move(value);
        if (open.back().node->is_array()) return open.back().node->emplace_back(std::move(value));
        return *next = std::move(value);
    }

    void LimitDepth() const {
        if (open.size() > maxDepth)
            throw Error("{}: nested more than {} deep", tree.origin, maxDepth);
    }

    Tree& tree;
    std::vector<Open> open;
    Json* next = nullptr; ///< Where the value of the last key goes.
};

} // namespace

struct JsonValue::Document : Tree {
    /// Where each value is, for the first failure and those after it.
    const Containers& FindContainers() const {
        std::call_once(containersFound, [this] { containers.emplace(root); });
        return *containers;
    }

private:
    mutable std::once_flag containersFound;
    mutable std::optional<Containers> containers;
};

// A value is as small as the document it keeps alive and the node it reads: nothing that only a
// failure needs.
static_assert(sizeof(JsonValue) == sizeof(std::shared_ptr<void>) + sizeof(void*));

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& node)
    : document(std::move(document)), node(&node) {}

std::string JsonValue::Path() const {
    const Containers& containers = document->FindContainers();
    std::vector<Containers::Place> upwards;
    for (auto place = containers.Holding(*node); place;
         place = containers.Holding(*place->container))
        upwards.push_back(*place);
    std::string path;
    for (auto step = upwards.rbegin(); step != upwards.rend(); ++step) {
        const Json& container = *step->container;
        if (container.is_array()) {
            path += fmt::format("[{}]", step->index);
        } else {
            path += '.';
            path += container.get_ref<const JsonObject&>().begin()[step->index].first;
        }
    }
    return path;
}

JsonValue JsonValue::Parse(std::string_view text, std::string origin) {
    const auto document = std::make_shared<Document>();
    document->origin = std::move(origin);
    TreeBuilder builder(*document);
    Json::sax_parse(text, &builder);
    return {document, document->root};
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
    items.reserve(node->size());
    for (const Json& item : *node) items.push_back({document, item});
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    members.reserve(node->size());
    for (const auto& [key, value] : node->get_ref<const JsonObject&>())
        members.push_back({key, {document, value}});
    return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const JsonObject& members = node->get_ref<const JsonObject&>();
    // Only a large object has an index, so a small one is not looked up for it.
    const KeyIndex* index = nullptr;
    if (members.size() >= searchedInPlace) {
        const auto found = document->indexes.find(&members);
        if (found != document->indexes.end()) index = &found->second;
    }
    const auto member = MemberOf(members, index, key);
    if (!member) return std::nullopt;
    return JsonValue(document, member->second);
}

JsonValue JsonValue::At(std::string_view key) const {
    if (auto member = Find(key)) return std::move(*member);
    Fail(fmt::format("\"{}\" is missing", key));
}

std::string JsonValue::TextAt(std::string_view key) const {
    const std::optional<JsonValue> member = Find(key);
    return member ? member->ToText() : "";
}

void JsonValue::Fail(std::string_view problem) const {
    const std::string path = Path();
    if (path.empty()) throw Error("{}: {}", document->origin, problem);
    throw Error("{}: {}: {}", document->origin, path.substr(path.starts_with('.')), problem);
}

void JsonValue::Expect(bool holds, std::string_view kind) const {
    if (!holds) Fail(fmt::format("expected {}", kind));
}

std::string MakeJsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    Json object = Json::object();
    MemberList list(object.get_ref<JsonObject&>());
    for (const auto& [key, value] : members) list.Slot(key) = value;
    return Dump(object);
}

} // namespace tarnwick
