/*
 * Turns the library's draw lists into meshes and draws them with an orthographic camera at one
 * world unit to the pixel. The constructor sets up the context, fonts, material and camera. After
 * that `Show` refills the meshes and notes one piece for each draw command, and `Submit` adds
 * these pieces to the list of its own camera.
 */
#include "engine/overlay/overlay_painter.h"

#include <imgui.h>

#include "engine/device/screen.h"
#include "engine/loop/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

// `_Clip` holds the lowest corner in xy and the highest in zw, in world units. Outside it one of
// the steps is 0, which makes the pixel fully transparent.
constexpr char shaderText[] = R"(
#shader Hidden/Overlay
#queue Overlay
#pass
#blend Alpha
#depth Off
#cull Off
#fragment
uniform vec4 _Clip;

void main() {
    vec2 inside = step(_Clip.xy, worldPosition.xy) * step(worldPosition.xy, _Clip.zw);
    fragColor = texture(_MainTex, uv) * color * vec4(1.0, 1.0, 1.0, inside.x * inside.y);
}
)";

constexpr float cameraDepth = 10'000;

/// The game's own fonts where the package has them, since the log is partly Chinese.
Ref<Texture> BuildFonts(ImFontAtlas& fonts) {
    const std::filesystem::path folder = Application::Instance().PackageFolder() / "Builtin/Fonts";
    // A screen 1080 high gets 30; below 540 the minimum of 15 holds.
    const float size = std::max(Screen::Height() / 36.0f, 15.0f);
    ImFontConfig merged;
    // Merging adds glyphs to the font loaded before, so the fallback must come second.
    merged.MergeMode = true;
    merged.OversampleH = 1;
    if (exists(folder / "Default.ttf")) {
        fonts.AddFontFromFileTTF((folder / "Default.ttf").c_str(), size, nullptr,
                                 fonts.GetGlyphRangesCyrillic());
    } else {
        fonts.AddFontDefault();
    }
    if (exists(folder / "Fallback.ttf")) {
        fonts.AddFontFromFileTTF((folder / "Fallback.ttf").c_str(), size, &merged,
                                 fonts.GetGlyphRangesChineseSimplifiedCommon());
    }

    unsigned char* alphas = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&alphas, &width, &height);
    const auto texture =
        Asset::Create<Texture>(width, height, TextureOptions{.format = TextureFormat::Alpha8});
    texture->SetAlphas({alphas, static_cast<std::size_t>(width) * height}, 0, 0, width, height);
    // The font files' data is needed until the atlas has been built, which `GetTexDataAsAlpha8`
    // does above.
    fonts.ClearInputData();
    return texture;
}

/// The library's y runs down, so its picture hangs below the x axis.
void Fill(MeshData& mesh, const ImDrawList& list) {
    mesh.Clear();
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        mesh.positions.emplace_back(vertex.pos.x, -vertex.pos.y, 1);
        mesh.uvs.emplace_back(vertex.uv.x, vertex.uv.y);
        mesh.colors.push_back(std::bit_cast<Color32>(vertex.col));
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        // The first start, 0, is left out. Commands of 6 and 12 indices give the single start 6.
        if (&command != list.CmdBuffer.begin()) mesh.subMeshStarts.push_back(mesh.indices.size());
        for (unsigned i = 0; i < command.ElemCount; ++i) {
            // Indices count from the command's own vertex offset: index 12 at offset 65000 means
            // vertex 65012 of the mesh. The library uses such offsets because the constructor sets
            // `RendererHasVtxOffset`.
            mesh.indices.push_back(command.VtxOffset + list.IdxBuffer[command.IdxOffset + i]);
        }
    }
}

} // namespace

OverlayPainter::OverlayPainter() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the library neither loads nor saves window places.
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    material = Asset::Create<Material>(Asset::Create<Shader>(shaderText));
    material->SetMainTexture(BuildFonts(*io.Fonts));

    SceneObject& object = SceneObject::Create("Overlay");
    object.KeepAcrossScenes();
    // The centre of the picture. At 1920 by 1080 the camera stands at (960, -540) and sees 540 up
    // and down, so y runs from 0 to -1080.
    object.GetNode().SetPosition({Screen::Width() / 2.0f, -Screen::Height() / 2.0f, 0});
    camera = object.AddComponent<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = Screen::Height() / 2.0f;
    camera->depth = cameraDepth;
    camera->clear = Camera::Clear::Nothing;
    camera->cullingMask = {0};
    // `Submit` compares against `camera`, so drawing starts once that is set.
    StartDrawing();
}

OverlayPainter::~OverlayPainter() {
    ImGui::DestroyContext();
}

void OverlayPainter::Show(const ImDrawData& data) {
    camera->SetEnabled(true);
    pieces.clear();
    for (int i = 0; i < data.CmdListsCount; ++i) {
        // Meshes are reused between frames. Those beyond the current count stay in the vector, but
        // no piece refers to them.
        if (i == std::ssize(meshes)) meshes.push_back(Asset::Create<Mesh>());
        Fill(meshes[i]->Edit(), *data.CmdLists[i]);
        for (int subMesh = 0; const ImDrawCmd& command : data.CmdLists[i]->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            pieces.push_back({meshes[i], subMesh++});
            // Negating y swaps top and bottom, so w comes before y: {10, 20, 110, 70} becomes {10,
            // -70, 110, -20}.
            pieces.back().clip.SetVector("_Clip", {clip.x, -clip.w, clip.z, -clip.y});
        }
    }
}

void OverlayPainter::Hide() {
    camera->SetEnabled(false);
}

void OverlayPainter::Submit(DrawList& list) {
    if (&list.GetCamera() != camera.Get()) return;
    for (const Piece& piece : pieces) {
        list.AddMesh({.material = material.Get(), .values = &piece.clip}, *piece.mesh, Matrix4(),
                     piece.subMesh);
    }
}

} // namespace tarnwick
