#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Renderer;
class Widget;

/// Holds its renderers at one render queue, through materials of their own.
class RenderQueue final : public Component {
public:
    /// Takes effect in the next frame.
    void SetRenderer(std::vector<Ref<Renderer>> newRenderers, int queue);
    void SetRenderQueue();
    void Declare(Fields& fields) override;

    std::vector<Ref<Renderer>> renderers;
    int renderQueue = 3000;

private:
    void OnUpdate() override { SetRenderQueue(); }
};

/// Holds its renderers just above or below a widget. It writes to their shared materials, so all
/// other users of those move too.
class RenderQueueByUIWidget final : public Component {
public:
    /// Takes effect at once.
    void SetRenderer(std::vector<Ref<Renderer>> newRenderers, Ref<Widget> widget,
                     int relativeQueue);

    /// Does nothing until the widget has been drawn.
    void SetRenderQueue();
    void Declare(Fields& fields) override;

    std::vector<Ref<Renderer>> renderers;
    Ref<Widget> followingWidget;
    int relativeRenderQueue = 0;

private:
    void OnUpdate() override { SetRenderQueue(); }
};

} // namespace tarnwick
