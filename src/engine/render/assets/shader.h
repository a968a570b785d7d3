#pragma once

#include <vector>

#include "base/roster.h"
#include "engine/render/assets/shader_values.h"

namespace tarnwick {

struct ShaderPass;

/// Things are drawn in order of their queue; beyond `lastSolid`, the farthest first.
namespace Queues {
inline constexpr int background = 1000;
inline constexpr int geometry = 2000;
inline constexpr int lastSolid = 2500;
inline constexpr int transparent = 3000;
inline constexpr int overlay = 4000;
} // namespace Queues

/// The shaders that the engine provides. All multiply by the colour "_Color".
namespace Shaders {
inline constexpr std::string_view color = "Unlit/Color";
inline constexpr std::string_view texture = "Unlit/Texture";
inline constexpr std::string_view sprite = "Unlit/Sprite"; ///< Texture by vertex colour, blended.
inline constexpr std::string_view additive = "Particles/Additive"; ///< The same, added.
inline constexpr std::string_view lit = "Lit/VertexColor"; ///< Lit from the global "_LightDir".
} // namespace Shaders

/// GLSL programs, one a pass, with their drawing state. docs/content.md describes the text.
///
/// A uniform takes the first value there is of: the draw item's, the material's, the global one,
/// the shader's default.
class Shader final : public Asset {
public:
    /// Throws an `Error` of one line for a faulty text.
    explicit Shader(std::string_view text);
    ~Shader() override;

    /// The newest loaded shader that declares this name, else the built-in "Shaders/NAME", else an
    /// empty handle.
    static Ref<Shader> Find(std::string_view name);

    static ShaderValues& Globals();

    /// The name that its text declares.
    const std::string& Name() const override { return declaredName; }
    int RenderQueue() const { return renderQueue; }
    const ShaderValues& Defaults() const { return defaults; }
    int PassCount() const;

private:
    friend class Gpu;

    std::string declaredName;
    int renderQueue = Queues::geometry;
    ShaderValues defaults;
    std::vector<ShaderPass> passes;
    Roster<Shader>::Seat seat;
};

/// Content names a shader as `Shader::Find` does, or else as an asset.
void ReadField(const JsonValue& json, Ref<Shader>& shader, ReadContext& context);

} // namespace tarnwick
