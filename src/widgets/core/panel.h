#pragma once

#include <vector>

#include "engine/render/assets/shader_values.h"
#include "widgets/core/widget.h"

namespace tarnwick {

class DrawList;
class Mesh;

/// `ConstrainOnly` has a window for anchors and scrolling, but draws what lies outside it too.
enum class Clipping { None, Soft, ConstrainOnly };

/// Draws the widgets on and below its object, down to the next panel, on its object's layer.
class Panel final : public Element {
public:
    /// The running panel on `node` or nearest above it.
    static Ref<Panel> Nearest(const Node* node);

    /// A greater depth lies on top, and at equal depth the panel that comes later in the tree.
    /// Until one is set, it is that of the panel above.
    int Depth() const { return depth ? *depth : outer ? outer->Depth() : 0; }
    void SetDepth(int value);

    const Ref<Panel>& OuterPanel() const { return outer; }

    /// Its place among all panels in the last frame, from the bottom.
    int Rank() const { return rank; }

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    /// The window in its own space: the clip region, moved against the scrolling.
    Rect Window() const;
    std::optional<Rect> Area() const override;

    /// Moves its object to a local position, and leaves the window where it is on the screen.
    void ScrollTo(Vector3 position);

    /// Whether the point of the world is inside its window and those of the panels above.
    bool Shows(Vector3 point) const;

    /// Its draw calls take the render queues from this one on.
    int FirstQueue() const { return firstQueue; }
    int TopWidgetDepth() const { return topWidgetDepth; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    void Declare(Fields& fields) override;

    /// Without one it goes on from the panel below it.
    std::optional<int> startingRenderQueue;

    Clipping clipping = Clipping::None;
    Vector2 clipCenter;
    Vector2 clipSize{300, 200};
    Vector2 clipOffset;   ///< What scrolling has added to the centre.
    Vector2 clipSoftness; ///< How far in from its edges the window fades.

private:
    friend class Widget;
    friend class WidgetStage;

    /// Widgets that follow each other in depth and have the same paint.
    struct DrawCall {
        Paint paint;
        Ref<Mesh> mesh;
        bool isStale = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    bool Cover(const Rect& area, bool mayMove) override;

    void MarkWidgetsStale() { areWidgetsStale = true; }
    void NotifyOuterPanels();
    void FindOuterPanel();
    void CollectWidgets();
    void Collect(const Node& node, Ref<Element> nearest);
    void RefreshWidgets();
    void GroupWidgets();

    /// Gives the render queue that is free after it.
    int UpdateDrawCalls(int freeQueue);
    void FillMeshes();
    void Submit(DrawList& list);

    std::optional<int> depth;
    float alpha = 1;

    Ref<Panel> outer;
    int rank = 0;
    int firstQueue = 0;
    int topWidgetDepth = 0;
    float pixelsPerUnit = 1;

    // A widget that stops marks them stale, and stale lists are never read.
    std::vector<Widget*> widgets; ///< In the order of the tree.
    std::vector<Widget*> drawOrder;
    bool areWidgetsStale = true;
    bool areGroupsStale = true;

    std::vector<DrawCall> drawCalls; ///< Those beyond the count keep their meshes for later.
    int drawCallCount = 0;
    ShaderValues clipValues;
};

} // namespace tarnwick
