#include "client/ui/widgets/render_queue.h"

#include "engine/object/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/renderer.h"
#include "widgets/core/widget.h"

namespace tarnwick {

namespace {

const Registration<RenderQueue> fixedRegistration;
const Registration<RenderQueueByUIWidget> relativeRegistration;

void MoveToQueue(const std::vector<Ref<Material>>& materials, int queue) {
    for (const Ref<Material>& material : materials) {
        if (material) material->SetRenderQueue(queue);
    }
}

} // namespace

void RenderQueue::SetRenderer(std::vector<Ref<Renderer>> newRenderers, int queue) {
    renderers = std::move(newRenderers);
    renderQueue = queue;
}

void RenderQueue::SetRenderQueue() {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) MoveToQueue(renderer->InstanceMaterials(), renderQueue);
    }
}

void RenderQueue::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("renderers", renderers);
    fields("renderQueue", renderQueue);
}

void RenderQueueByUIWidget::SetRenderer(std::vector<Ref<Renderer>> newRenderers, Ref<Widget> widget,
                                        int relativeQueue) {
    renderers = std::move(newRenderers);
    followingWidget = std::move(widget);
    relativeRenderQueue = relativeQueue;
    SetRenderQueue();
}

void RenderQueueByUIWidget::SetRenderQueue() {
    const std::optional<int> base = followingWidget ? followingWidget->RenderQueue() : std::nullopt;
    if (!base) return;
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer)
            MoveToQueue(renderer->SharedMaterials(), std::max(*base + relativeRenderQueue, 0));
    }
}

void RenderQueueByUIWidget::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("renderers", renderers);
    fields("followingWidget", followingWidget);
    fields("relativeRenderQueue", relativeRenderQueue);
}

} // namespace tarnwick
