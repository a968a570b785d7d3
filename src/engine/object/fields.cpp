/*
 * Reads and copies records through the one `Declare` that each of them has. `FieldList` passes
 * itself to it as the visitor and so gets a list of names, addresses and codecs. `Record` then
 * looks up JSON keys in that list, or walks two such lists side by side to copy. The `ReadValue`
 * overloads do the reading of single values and report a wrong shape or range at the JSON value
 * concerned.
 */
#include "engine/object/fields.h"

#include <fmt/format.h>

namespace tarnwick {

namespace {

/// The fields of one record, in the order of their declaration.
class FieldList final : public Fields {
public:
    // Owns nothing: `value` points into the record, which must outlive the list, and `codec` at a
    // static that exists once for each field type.
    struct Field {
        std::string_view name;
        void* value;
        const Codec* codec;
    };

    FieldList(void* record, void (*declare)(void*, Fields&)) {
        entries.reserve(32);
        // This calls back into `Visit` during construction, which works because the class is final
        // and `entries` is already built when the body runs.
        declare(record, *this);
    }

    std::vector<Field> entries;

private:
    void Visit(std::string_view name, void* value, const Codec& codec) override {
        entries.push_back({name, value, &codec});
    }
};

// Takes any range whose items have a `name`, so fields and enum members share it.
template <class Range>
std::string ListNames(const Range& named) {
    std::vector<std::string_view> names;
    for (const auto& item : named) names.push_back(item.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

template <int size>
glm::vec<size, float> ReadNumbers(const JsonValue& json) {
    // Anything but an array counts as an empty list, so a wrong type and a wrong length end in the
    // same message.
    const auto items = json.IsArray() ? json.Items() : std::vector<JsonValue>{};
    if (items.size() != size) json.Fail(fmt::format("expected {} numbers", size));
    glm::vec<size, float> numbers;
    for (int i = 0; i < size; ++i) ReadValue(items[i], numbers[i]);
    return numbers;
}

} // namespace

ReadContext& ReadContext::None() {
    static struct Nowhere final : ReadContext {
        Ref<Object> Resolve(const JsonValue& name, const WantedType&) override {
            name.Fail("nothing can be referred to from here");
        }
    } none;
    return none;
}

void Record::Read(const JsonValue& json, ReadContext& context, std::string_view ignoredKey) const {
    const FieldList fields(address, declare);
    // Walks the keys of the JSON, not the fields, so a field that is not mentioned keeps the value
    // it had.
    for (const auto& [key, value] : json.Members()) {
        // Fields are looked up before `ignoredKey` is considered, so a field of that name would
        // still be read.
        const auto field = std::ranges::find(fields.entries, key, &FieldList::Field::name);
        if (field != fields.entries.end()) {
            field->codec->read(value, field->value, context);
        } else if (key != ignoredKey) {
            value.Fail("no such field; there are " + ListNames(fields.entries));
        }
    }
}

void Record::CopyTo(Record target, const CopyMap& copies) const {
    const FieldList from(address, declare);
    const FieldList to(target.address, target.declare);
    // Both lists come from the same declaration, so an index means the same field in each; names
    // are not compared. `at` throws if the target has fewer fields, where `[]` would run past the
    // end.
    for (std::size_t i = 0; i < from.entries.size(); ++i) {
        from.entries[i].codec->copy(from.entries[i].value, to.entries.at(i).value, copies);
    }
}

void ReadValue(const JsonValue& json, bool& value) {
    value = json.AsBool();
}

void ReadValue(const JsonValue& json, int& value) {
    // Checked at full width before the cast: 3000000000 is refused here, where the cast alone
    // would wrap it to -1294967296.
    if (!std::in_range<int>(json.AsInteger())) json.Fail("the number is too large");
    value = static_cast<int>(json.AsInteger());
}

void ReadValue(const JsonValue& json, std::int64_t& value) {
    value = json.AsInteger();
}

void ReadValue(const JsonValue& json, float& value) {
    // The test must come before the cast, since converting a double beyond float's range is
    // undefined. Float ends near 3.4e38, so 1e39 fails.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max()) {
        json.Fail("the number is too large");
    }
    value = static_cast<float>(json.AsNumber());
}

void ReadValue(const JsonValue& json, double& value) {
    value = json.AsNumber();
}

void ReadValue(const JsonValue& json, std::string& value) {
    value = json.AsString();
}

void ReadValue(const JsonValue& json, Vector2& value) {
    value = ReadNumbers<2>(json);
}

void ReadValue(const JsonValue& json, Vector3& value) {
    value = ReadNumbers<3>(json);
}

void ReadValue(const JsonValue& json, Vector4& value) {
    value = ReadNumbers<4>(json);
}

void ReadValue(const JsonValue& json, Quaternion& value) {
    value = FromEuler(ReadNumbers<3>(json));
}

void ReadValue(const JsonValue& json, Color& value) {
    // A string must be an HTML colour, and one that cannot be parsed leaves the optional empty.
    // Anything else has to be four numbers, for which `ReadNumbers` has its own message.
    const std::optional<Color> color = json.IsString() ? Color::FromHtml(json.AsString())
                                                       : Color::FromVector(ReadNumbers<4>(json));
    if (!color) json.Fail("expected a colour such as \"#FF8800\"");
    value = *color;
}

void ReadValue(const JsonValue& json, Rect& value) {
    const Vector4 numbers = ReadNumbers<4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

int ReadEnum(const JsonValue& json, std::span<const EnumMember> members) {
    // Names must match exactly; on a miss the message lists the ones that would do.
    const auto member = std::ranges::find(members, json.ToText(), &EnumMember::name);
    if (member == members.end()) json.Fail("expected one of " + ListNames(members));
    return member->value;
}

} // namespace tarnwick
