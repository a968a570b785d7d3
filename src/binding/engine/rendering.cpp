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
    binder.Enum<Camera::Clear>("CameraClear");
    binder.Class<Camera, Component>("Camera")
        .StaticProperty<&Camera::Main>("main")
        .StaticProperty<&Camera::All>("all")
        .Field<&Camera::isOrthographic>("isOrthographic")
        .Field<&Camera::orthographicSize>("orthographicSize")
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClip>("nearClip")
        .Field<&Camera::farClip>("farClip")
        .Field<&Camera::depth>("depth")
        .Field<&Camera::clear>("clear")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::cullingMask>("cullingMask")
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
        .Property<&Renderer::InstanceMaterial>("instanceMaterial")
        .Property<&Renderer::InstanceMaterials>("instanceMaterials")
        .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Property<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Property<&Renderer::SortingLayerName, &Renderer::SetSortingLayerName>("sortingLayer")
        .Field<&Renderer::sortingOrder>("sortingOrder")
        .Property<&Renderer::GetBounds>("bounds");

    binder.Class<MeshFilter, Component>("MeshFilter").Field<&MeshFilter::mesh>("mesh");
    binder.Class<MeshRenderer, Renderer>("MeshRenderer");

    binder.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field<&SpriteRenderer::sprite>("sprite")
        .Field<&SpriteRenderer::color>("color")
        .Field<&SpriteRenderer::flipX>("flipX")
        .Field<&SpriteRenderer::flipY>("flipY");

    binder.Class<LineRenderer, Renderer>("LineRenderer")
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
