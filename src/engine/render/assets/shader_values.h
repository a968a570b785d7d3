#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/text.h"
#include "engine/render/assets/texture.h"

namespace tarnwick {

class JsonValue;
class ReadContext;

/// Values for the uniforms of shaders, by name. Only the first setting of a name allocates.
class ShaderValues {
public:
    /// Floats and colours are vectors too. A texture's scale and offset are the vector "NAME_ST".
    struct Entry {
        std::string name;
        Vector4 vector;
        Ref<Texture> texture;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVector()); }
    void SetVector(std::string_view name, Vector4 value) { At(name).vector = value; }
    void SetTexture(std::string_view name, Ref<Texture> value);

    /// Null for a name that has not been set.
    const Entry* Find(std::string_view name) const;
    bool IsEmpty() const { return entries.empty(); }

private:
    Entry& At(std::string_view name);

    StringMap<Entry> entries; ///< By name: a material may set many, and each draw looks some up.
};

/// The "properties" of a material; see docs/content.md.
void ReadField(const JsonValue& json, ShaderValues& values, ReadContext& context);

} // namespace tarnwick
