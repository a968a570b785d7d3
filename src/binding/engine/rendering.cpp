#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/render_target.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace tarnwick {

namespace {

void BindCamera(Binder& binder) {
    binder.Enum<Camera::Clear>("CameraClear", "What a camera clears before it draws.");
    binder.Class<Camera, Component>("Camera")
        .Doc("Draws the layers of its culling mask, in order of depth, onto the screen or a render "
             "target.")
        .StaticProperty<&Camera::Main>("main")
        .StaticProperty<&Camera::All>("all")
        .StoredFields(Camera::StoredFields())
        .Field<&Camera::target>("target")
        .Property<&Camera::PixelWidth>("pixelWidth")
        .Property<&Camera::PixelHeight>("pixelHeight")
        .Property<&Camera::Aspect>("aspect")
        .Method<&Camera::Render>("Render")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&Camera::ViewportPointToRay>("ViewportPointToRay")
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay");
}

void BindRenderers(Binder& binder) {
    binder.Class<Renderer, Component>("Renderer")
        .Doc("What draws a component's object: its materials and its sorting.")
        .Property<&Renderer::InstanceMaterial>("instanceMaterial")
        .Property<&Renderer::InstanceMaterials>("instanceMaterials")
        .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Property<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Property<&Renderer::SortingLayerName, &Renderer::SetSortingLayerName>("sortingLayer")
        .Field<&Renderer::sortingOrder>("sortingOrder")
        .Property<&Renderer::GetBounds>("bounds");

    binder.Class<MeshFilter, Component>("MeshFilter")
        .Doc("Gives its object's renderer the mesh to draw.")
        .Field<&MeshFilter::mesh>("mesh");
    binder.Class<MeshRenderer, Renderer>("MeshRenderer")
        .Doc("Draws its object's mesh with its materials.");

    binder.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Doc("Draws a sprite in the scene.")
        .Field<&SpriteRenderer::sprite>("sprite")
        .Field<&SpriteRenderer::color>("color")
        .Field<&SpriteRenderer::flipX>("flipX")
        .Field<&SpriteRenderer::flipY>("flipY");

    binder.Class<LineRenderer, Renderer>("LineRenderer")
        .Doc("Draws a line through points, of a width and colour that change along it.")
        .Field<&LineRenderer::points>("points")
        .Field<&LineRenderer::isInWorldSpace>("isInWorldSpace")
        .Field<&LineRenderer::startWidth>("startWidth")
        .Field<&LineRenderer::endWidth>("endWidth")
        .Field<&LineRenderer::startColor>("startColor")
        .Field<&LineRenderer::endColor>("endColor");
}

} // namespace

void BindRendering(Binder& binder) {
    BindCamera(binder);
    BindRenderers(binder);
}

} // namespace tarnwick
