/*
 * Walks down a node's tree and joins the rectangles of the enabled widgets, converted to one
 * common space, into a single rectangle.
 */
#include "widgets/layout/content_area.h"

#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget.h"

namespace tarnwick {

namespace {

void Include(std::optional<Rect>& sum, const Rect& rect) {
    sum = sum ? Rect::FromCorners(min(sum->Min(), rect.Min()), max(sum->Max(), rect.Max())) : rect;
}

void IncludeTree(std::optional<Rect>& sum, const Node& node, const Node& space) {
    const Ref<Panel> panel = node.Owner().GetComponent<Panel>();
    // The walk stops at a clipping panel and takes its window in place of all that lies below. On
    // `space` itself the panel is passed over, so that its content is measured instead.
    if (panel && panel->IsEnabled() && panel->Area() && &node != &space) {
        return Include(sum, ConvertRect(*panel->Area(), node, space));
    }
    const Ref<Widget> widget = node.Owner().GetComponent<Widget>();
    if (widget && widget->IsEnabled()) Include(sum, ConvertRect(widget->LocalRect(), node, space));

    for (const Node* child : node.Children()) {
        if (child->Owner().IsActive()) IncludeTree(sum, *child, space);
    }
}

} // namespace

std::optional<Rect> ContentArea(const Node& node, const Node& space) {
    // Starts empty rather than as a zero rectangle, which would pull the origin into the sum.
    std::optional<Rect> sum;
    IncludeTree(sum, node, space);
    return sum;
}

} // namespace tarnwick
