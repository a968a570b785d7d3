/*
 * Registers the classes that the interface is built from: the root that scales it, elements with
 * their two kinds, panels and widgets, and the components that place them. `BindWidgetCore` binds
 * the elements first and the layout after them. Within each group a base class comes before those
 * that name it as their base, so panels and widgets share the alpha and anchoring of `Element`,
 * and grids and tables the members of `Arranger`. Members bound as properties run a getter or
 * setter, while fields are read and written directly.
 */
#include "binding/binder/binder.h"
#include "binding/widgets/bindings.h"
#include "engine/scene/node.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_root.h"
#include "widgets/core/widget_settings.h"
#include "widgets/layout/arranger.h"
#include "widgets/layout/screen_anchor.h"

namespace tarnwick {

namespace {

// A free function whose first parameter is the element, so that it can be bound as a method of
// `Element`. The optional parameters let a script leave out the margins, the axes or both. What is
// left out gets its default and does not keep the value of an earlier call. Margins run left,
// bottom, right, top: with (10, 0, 10, 0) over a target 200 units wide, the element becomes 180
// wide and keeps the target's full height.
void AnchorTo(Element& element, Ref<Element> target, std::optional<Vector4> margins,
              std::optional<Axes> axes) {
    element.SetAnchor({.target = std::move(target),
                       .margins = margins.value_or(Vector4()),
                       .axes = axes.value_or(Axes::Both)});
}

void BindElements(Binder& binder) {
    binder.Enum<Pivot>("Pivot", "The point of a widget that lies at its position.");
    binder.Enum<Axes>("Axes", "The axes along which an anchor stretches.");
    binder.Enum<Clipping>("Clipping", "How a panel cuts off what lies outside its window.");

    // Both properties have a getter alone, so scripts can read the scale but not change it. They
    // describe the same scale: at 2 pixels per unit, a screen of 1920 by 1080 pixels has a design
    // size of 960 by 540.
    binder.Class<WidgetRoot, Component>("WidgetRoot")
        .Doc("Scales the interface below it so that its design size fills the screen.")
        .Property<&WidgetRoot::DesignSize>("designSize", "the screen in design units")
        .Property<&WidgetRoot::PixelsPerUnit>("pixelsPerUnit", "of the screen");

    binder.Class<Element, Component>("Element")
        .Doc("What panels and widgets share: alpha and anchors.")
        .Property<&Element::Alpha, &Element::SetAlpha>("alpha")
        .Method<&AnchorTo>(
            "AnchorTo", "stretches it over the element, with margins inward from the left, bottom, "
                        "right and top (none when left out), along both axes unless told");

    // `clipCenter` is the resting place and `clipOffset` the part that scrolling adds, so code
    // that scrolls should change the offset and leave the centre alone. With a centre of (0, 0)
    // and an offset of (0, -150), the window lies around (0, -150). `window` gives the combined
    // result and cannot be set.
    binder.Class<Panel, Element>("Panel")
        .Doc("Draws the widgets below it together, in order of depth, inside its window.")
        .Property<&Panel::Depth, &Panel::SetDepth>(
            "depth", "a greater depth lies on top, and at equal depth the panel that comes later "
                     "in the tree; until one is set, that of the panel above")
        .Property<&Panel::Window>("window",
                                  "in its own space: the clip region, moved against the scrolling")
        .Field<&Panel::startingRenderQueue>("startingRenderQueue",
                                            "without one it goes on from the panel below it")
        .Field<&Panel::clipping>("clipping")
        .Field<&Panel::clipCenter>("clipCenter")
        .Field<&Panel::clipSize>("clipSize")
        .Field<&Panel::clipOffset>("clipOffset", "what scrolling has added to the centre")
        .Field<&Panel::clipSoftness>("clipSoftness", "how far in from its edges the window fades");

    // Since a new pivot leaves the rectangle where it is, the node has to move: on a widget 100
    // units wide, going from the centre to the left side shifts the node 50 units to the left. A
    // script that has stored the node's position must read it again. `panel` and `renderQueue`
    // come from the last drawing and have no setter, and a script has to expect nil from
    // `renderQueue` before the first one.
    binder.Class<Widget, Element>("Widget")
        .Doc("What the interface draws: a rectangle with size, pivot, colour and depth.")
        .Property<&Widget::Size, &Widget::SetSize>(
            "size", "in whole units; until one is set, that of what it shows")
        .Property<&Widget::Width, &Widget::SetWidth>("width")
        .Property<&Widget::Height, &Widget::SetHeight>("height")
        .Property<&Widget::GetPivot, &Widget::SetPivot>(
            "pivot", "the point of the rectangle that lies at its node; changing it leaves the "
                     "rectangle in place")
        .Property<&Widget::Depth, &Widget::SetDepth>(
            "depth",
            "within its panel a greater depth lies on top; at equal depth text lies over pictures")
        .Property<&Widget::GetColor, &Widget::SetColor>(
            "color", "a sprite or texture whose colour is pure black is drawn in greys")
        .Property<&Widget::KeepsCollider, &Widget::SetKeepsCollider>(
            "keepsCollider",
            "whether it keeps a box collider on its object at its own size, adding one if need be")
        .Property<&Widget::GetPanel>("panel", "the panel that drew it last")
        .Property<&Widget::RenderQueue>("renderQueue",
                                        "that of its draw call; nil until it has been drawn");
}

void BindLayout(Binder& binder) {
    // The two notch settings are statics of `WidgetSettings`, shared by the screen anchors, and
    // `skipGlobalNotchFix` exempts a single one. The offsets differ in unit: a relative offset of
    // 0.1 across a container 800 units wide is 80 units, whereas a pixel offset of 80 stays 80 at
    // any container size.
    binder.Class<ScreenAnchor, Component>("ScreenAnchor")
        .Doc("Keeps a widget at a side or corner of the screen or of another widget.")
        .StaticField<&WidgetSettings::isNotchFixAtLandscape>(
            "isNotchFixAtLandscape",
            "screen anchors on the left and right keep `notchFixPixelOffset` away from the edge")
        .StaticField<&WidgetSettings::notchFixPixelOffset>("notchFixPixelOffset", "in design units")
        .Field<&ScreenAnchor::side>(
            "side", "the side or corner of the screen or container that it keeps to")
        .Field<&ScreenAnchor::container>("container", "when nil, the screen")
        .Field<&ScreenAnchor::relativeOffset>("relativeOffset",
                                              "in widths and heights of the screen or container")
        .Field<&ScreenAnchor::pixelOffset>("pixelOffset", "in design units")
        .Field<&ScreenAnchor::skipGlobalNotchFix>(
            "skipGlobalNotchFix", "whether this one ignores `isNotchFixAtLandscape`");

    // With 3 columns, seven children make rows of three, three and one. Writing a field only
    // stores it, and `Reposition` is what lays out at once. `customSort` gives a number and not a
    // boolean, unlike the function that Lua's `table.sort` takes: -1 puts the first child ahead of
    // the second.
    binder.Class<Arranger, Component>("Arranger")
        .Doc("Lays its children out in rows and columns; `Grid` and `Table` are its kinds.")
        .Field<&Arranger::columns>("columns", "0 puts all children in one row")
        .Field<&Arranger::sortsByName>("sortsByName")
        .Field<&Arranger::customSort>(
            "customSort",
            "below 0 when the first comes before the second; it holds over `sortsByName`")
        .Method<&Arranger::Reposition>("Reposition", "lines up the active children now");
    binder.Class<Grid, Arranger>("Grid")
        .Doc("Lays its children out in cells of one size.")
        .Field<&Grid::cellSize>("cellSize")
        .Field<&Grid::pivot>("pivot", "which of the cells lies at the grid's origin");
    // Column widths follow the contents here, where `Grid` uses its one `cellSize` throughout.
    binder.Class<Table, Arranger>("Table")
        .Doc("Lays its children out in columns, each as wide as needed.")
        .Field<&Table::spacing>("spacing");
}

} // namespace

void BindWidgetCore(Binder& binder) {
    BindElements(binder);
    BindLayout(binder);
}

} // namespace tarnwick
