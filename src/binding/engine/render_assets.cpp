/*
 * Binds the assets that drawing uses: shaders, materials, textures, sprites and meshes. Scripts
 * build new ones through the `New` functions, which end in `Asset::Create` or in
 * `Material::FromShader`. The templates at the top supply a getter and a setter for each list of a
 * mesh, so that `BindMesh` needs no pair of functions for each.
 */
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/render_target.h"
#include "engine/render/assets/sprite.h"

namespace tarnwick {

namespace {

// The template argument is a pointer to a member of `MeshData`: `MeshList<&MeshData::uvs>` is the
// getter for `uvs`. It returns a const reference, so nothing is copied here and the mesh cannot be
// changed through it.
template <auto list>
const auto& MeshList(Mesh& mesh) {
    return mesh.Data().*list;
}

// The parameter type is worked out from the member: `decltype` looks at the list without making a
// `MeshData`, and `decay_t` strips the reference, leaving the plain list type to take by value.
template <auto list>
void SetMeshList(Mesh& mesh, std::decay_t<decltype(MeshData().*list)> values) {
    // Writes go through `Edit()`, reads through `Data()`. The move hands over the new list's
    // memory instead of copying its elements. One list is replaced as a whole and the others stay,
    // so a script that changes the number of positions has to refill or empty the lists beside
    // them as well.
    mesh.Edit().*list = std::move(values);
}

Ref<Sprite> NewSprite(Texture& texture, std::optional<Rect> rect, std::optional<Vector2> pivot) {
    // An empty `Rect` stands for the whole texture, and `Vector2(0.5f)` sets both coordinates to
    // 0.5, the middle. Each default applies on its own, so a script can give a rectangle and leave
    // out the pivot.
    return Asset::Create<Sprite>(texture, rect.value_or(Rect()), pivot.value_or(Vector2(0.5f)));
}

void BindMaterials(Binder& binder) {
    // `Find` gives nil for an unknown name, whereas making a material from that name is an error;
    // a script can use it to test a name first.
    binder.Class<Shader, Asset>("Shader")
        .Doc("A program that materials draw with.")
        .Function<&Shader::Find>("Find", "the newest loaded shader that declares this name, else "
                                         "the built-in \"Shaders/NAME\", else nil");

    // `New` is registered twice, once for `FromShader` and once for a shader object; the help text
    // on the first covers both. Setting `renderQueue` to -1 gives the choice back to the shader,
    // and 0 or more overrides it. `mainTexture` and `mainColor` are short ways to the properties
    // "_MainTex" and "_Color", so writing either changes what `GetTexture` or `GetColor` reads
    // under that name.
    binder.Class<Material, Asset>("Material")
        .Doc("A shader and the values of its properties.")
        .Function<&Material::FromShader>("New",
                                         "of the shader that `Shader.Find` gives for a name, an "
                                         "error when there is none; or of that shader")
        .Function("New", [](Shader& shader) { return Asset::Create<Material>(shader); })
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::RenderQueue, &Material::SetRenderQueue>(
            "renderQueue", "the shader's while its own is below 0")
        .Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture",
                                                                     "that of \"_MainTex\"")
        .Property<&Material::MainColor, &Material::SetMainColor>("mainColor", "that of \"_Color\"")
        .Method<&Material::Copy>("Copy")
        .Method<&Material::HasProperty>("HasProperty",
                                        "whether its shader has a property of that name")
        .Method<&Material::GetFloat>(
            "GetFloat", "a number that has not been set reads as the shader's default, or 0")
        .Method<&Material::SetFloat>("SetFloat")
        .Method<&Material::GetColor>("GetColor")
        .Method<&Material::SetColor>("SetColor")
        .Method<&Material::GetVector>("GetVector")
        .Method<&Material::SetVector>("SetVector")
        .Method<&Material::GetTexture>("GetTexture")
        .Method<&Material::SetTexture>("SetTexture")
        .Method<&Material::GetTextureScale>("GetTextureScale")
        .Method<&Material::SetTextureScale>("SetTextureScale")
        .Method<&Material::GetTextureOffset>("GetTextureOffset")
        .Method<&Material::SetTextureOffset>("SetTextureOffset");
}

void BindPictures(Binder& binder) {
    binder.Enum<TextureFilter>("TextureFilter", "How a texture is sampled between its pixels.");
    binder.Enum<TextureWrap>("TextureWrap", "What a texture shows beyond its edges.");

    // Filter and wrap can be set but not read back. `white` is shared, so changing its filter or
    // wrap would reach everything else that uses it.
    binder.Class<Texture, Asset>("Texture")
        .Doc("A picture on the GPU.")
        .StaticProperty<&Texture::White>("white", "one white pixel, which the engine shares")
        .Property<&Texture::Width>("width")
        .Property<&Texture::Height>("height")
        .Method<&Texture::SetFilter>("SetFilter")
        .Method<&Texture::SetWrap>("SetWrap");

    // Being a `Texture`, it fits wherever a script passes one, such as a material's `mainTexture`,
    // and it also serves as a camera's `target`.
    binder.Class<RenderTarget, Texture>("RenderTarget")
        .Doc("A texture that a camera draws into.")
        .Function(
            "New", [](int width, int height) { return Asset::Create<RenderTarget>(width, height); },
            "a texture that a camera of that width and height in pixels draws into");

    // The properties have no setters, so another rectangle or pivot means a new sprite. For 200 by
    // 100 pixels with the pivot in the middle, `localRect` is 2 by 1 units and runs from (-1,
    // -0.5) to (1, 0.5). With the pivot at (0, 0) it runs from (0, 0) to (2, 1).
    binder.Class<Sprite, Asset>("Sprite")
        .Doc("A rectangle of a texture, with a pivot, drawn at 100 pixels to the unit.")
        .Function<&NewSprite>("New",
                              "the texture, the rectangle in pixels from its bottom left (the "
                              "whole texture when left out), and the pivot from (0, 0) at the "
                              "bottom left to (1, 1) at the top right, the middle when left out")
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::PixelRect>("pixelRect", "in pixels, from the texture's bottom left")
        .Property<&Sprite::LocalRect>("localRect", "in units, about the pivot")
        .Property<&Sprite::Pivot>("pivot", "the point that lies at its object's origin: (0, 0) is "
                                           "its bottom left, (1, 1) its top right");
}

void BindMesh(Binder& binder) {
    using Data = MeshData;
    // A list changes by assigning a whole new one, since the getters give const access. Indices
    // count from 0, unlike Lua's own lists: a quad has four positions and six indices, each from 0
    // to 3. New positions leave the old normals in place until a script sets them or calls
    // `RecalculateNormals`. `Clear` suits a mesh that is rebuilt often, because its lists keep
    // their memory.
    binder.Class<Mesh, Asset>("Mesh")
        .Doc("Triangles with their positions, normals, colours and texture coordinates.")
        .Function("New", [] { return Asset::Create<Mesh>(); })
        .Property<&MeshList<&Data::positions>, &SetMeshList<&Data::positions>>(
            "positions", "each list beside it is empty or as long as it")
        .Property<&MeshList<&Data::normals>, &SetMeshList<&Data::normals>>("normals")
        .Property<&MeshList<&Data::uvs>, &SetMeshList<&Data::uvs>>("uvs")
        .Property<&MeshList<&Data::colors>, &SetMeshList<&Data::colors>>("colors")
        .Property<&MeshList<&Data::indices>, &SetMeshList<&Data::indices>>(
            "indices", "three to a triangle, from 0")
        .Property<&Mesh::GetBounds>("bounds", "in its own space")
        .Method(
            "Clear", [](Mesh& mesh) { mesh.Edit().Clear(); },
            "keeps the memory, so that refilling allocates nothing")
        .Method<&Mesh::RecalculateNormals>("RecalculateNormals");
}

} // namespace

void BindRenderAssets(Binder& binder) {
    BindMaterials(binder);
    BindPictures(binder);
    BindMesh(binder);
}

} // namespace tarnwick
