/*
 * Turns a JSON object into shader uniforms, and lets the shape of each value choose its kind. An
 * object is a texture with scale and offset, a string that starts with '#' a colour, another
 * string a texture, and the rest is read as numbers. The setters go through `At`, so setting a
 * name again overwrites that part of its entry and leaves the other part alone.
 */
#include "engine/render/assets/shader_values.h"

#include "engine/object/fields.h"

namespace tarnwick {

namespace {

struct TiledTexture {
    void Declare(Fields& fields) {
        fields("texture", texture);
        fields("scale", scale);
        fields("offset", offset);
    }

    Ref<Texture> texture;
    Vector2 scale{1};
    Vector2 offset;
};

Vector4 ReadNumbers(const JsonValue& json) {
    // A lone number counts as a list of one. Components past the end of the list keep what
    // `Vector4` starts with.
    const std::vector<JsonValue> items = json.IsArray() ? json.Items() : std::vector{json};
    if (items.size() > 4) json.Fail("expected at most 4 numbers");
    Vector4 numbers;
    for (int i = 0; const JsonValue& item : items) ReadValue(item, numbers[i++]);
    return numbers;
}

} // namespace

void ShaderValues::SetTexture(std::string_view name, Ref<Texture> value) {
    At(name).texture = std::move(value);
}

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
    const auto entry = entries.find(name);
    return entry == entries.end() ? nullptr : &entry->second;
}

ShaderValues::Entry& ShaderValues::At(std::string_view name) {
    // Looking first means that a known name builds no new strings.
    if (const auto entry = entries.find(name); entry != entries.end()) return entry->second;
    return entries.emplace(name, Entry{std::string(name)}).first->second;
}

void ReadField(const JsonValue& json, ShaderValues& values, ReadContext& context) {
    for (const auto& [name, value] : json.Members()) {
        TiledTexture tiled;
        if (value.IsObject()) {
            ReadField(value, tiled, context);
            values.SetTexture(name, tiled.texture);
            // Set even when the JSON gives no scale, so the shader then gets a scale of (1, 1).
            values.SetVector(name + "_ST", {tiled.scale, tiled.offset});
        } else if (!value.IsString()) {
            values.SetVector(name, ReadNumbers(value));
        } else if (value.AsString().starts_with('#')) {
            Color color;
            ReadValue(value, color);
            values.SetColor(name, color);
        } else {
            ReadField(value, tiled.texture, context);
            values.SetTexture(name, tiled.texture);
        }
    }
}

} // namespace tarnwick
