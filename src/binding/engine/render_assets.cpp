#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/render_target.h"
#include "engine/render/assets/sprite.h"

namespace tarnwick {

namespace {

template <auto list>
const auto& MeshList(Mesh& mesh) {
    return mesh.Data().*list;
}

template <auto list>
void SetMeshList(Mesh& mesh, std::decay_t<decltype(MeshData().*list)> values) {
    mesh.Edit().*list = std::move(values);
}

Ref<Sprite> NewSprite(Texture& texture, std::optional<Rect> rect, std::optional<Vector2> pivot) {
    return Asset::Create<Sprite>(texture, rect.value_or(Rect()), pivot.value_or(Vector2(0.5f)));
}

void BindMaterials(Binder& binder) {
    binder.Class<Shader, Asset>("Shader")
        .Doc("A program that materials draw with.")
        .Function<&Shader::Find>("Find");

    binder.Class<Material, Asset>("Material")
        .Doc("A shader and the values of its properties.")
        .Function<&Material::FromShader>("New")
        .Function("New", [](Shader& shader) { return Asset::Create<Material>(shader); })
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::RenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
        .Property<&Material::MainColor, &Material::SetMainColor>("mainColor")
        .Method<&Material::Copy>("Copy")
        .Method<&Material::HasProperty>("HasProperty")
        .Method<&Material::GetFloat>("GetFloat")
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

    binder.Class<Texture, Asset>("Texture")
        .Doc("A picture on the GPU.")
        .StaticProperty<&Texture::White>("white")
        .Property<&Texture::Width>("width")
        .Property<&Texture::Height>("height")
        .Method<&Texture::SetFilter>("SetFilter")
        .Method<&Texture::SetWrap>("SetWrap");

    binder.Class<RenderTarget, Texture>("RenderTarget")
        .Doc("A texture that a camera draws into.")
        .Function("New",
                  [](int width, int height) { return Asset::Create<RenderTarget>(width, height); });

    binder.Class<Sprite, Asset>("Sprite")
        .Doc("A rectangle of a texture, with a pivot, drawn at 100 pixels to the unit.")
        .Function<&NewSprite>("New")
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::PixelRect>("pixelRect")
        .Property<&Sprite::LocalRect>("localRect")
        .Property<&Sprite::Pivot>("pivot");
}

void BindMesh(Binder& binder) {
    using Data = MeshData;
    binder.Class<Mesh, Asset>("Mesh")
        .Doc("Triangles with their positions, normals, colours and texture coordinates.")
        .Function("New", [] { return Asset::Create<Mesh>(); })
        .Property<&MeshList<&Data::positions>, &SetMeshList<&Data::positions>>("positions")
        .Property<&MeshList<&Data::normals>, &SetMeshList<&Data::normals>>("normals")
        .Property<&MeshList<&Data::uvs>, &SetMeshList<&Data::uvs>>("uvs")
        .Property<&MeshList<&Data::colors>, &SetMeshList<&Data::colors>>("colors")
        .Property<&MeshList<&Data::indices>, &SetMeshList<&Data::indices>>("indices")
        .Property<&Mesh::GetBounds>("bounds")
        .Method("Clear", [](Mesh& mesh) { mesh.Edit().Clear(); })
        .Method<&Mesh::RecalculateNormals>("RecalculateNormals");
}

} // namespace

void BindRenderAssets(Binder& binder) {
    BindMaterials(binder);
    BindPictures(binder);
    BindMesh(binder);
}

} // namespace tarnwick
