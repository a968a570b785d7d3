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

    binder.Class<WidgetRoot, Component>("WidgetRoot")
        .Doc("Scales the interface below it so that its design size fills the screen.")
        .Property<&WidgetRoot::DesignSize>("designSize")
        .Property<&WidgetRoot::PixelsPerUnit>("pixelsPerUnit");

    binder.Class<Element, Component>("Element")
        .Doc("What panels and widgets share: alpha and anchors.")
        .Property<&Element::Alpha, &Element::SetAlpha>("alpha")
        .Method<&AnchorTo>("AnchorTo");

    binder.Class<Panel, Element>("Panel")
        .Doc("Draws the widgets below it together, in order of depth, inside its window.")
        .Property<&Panel::Depth, &Panel::SetDepth>("depth")
        .Property<&Panel::Window>("window")
        .Field<&Panel::startingRenderQueue>("startingRenderQueue")
        .Field<&Panel::clipping>("clipping")
        .Field<&Panel::clipCenter>("clipCenter")
        .Field<&Panel::clipSize>("clipSize")
        .Field<&Panel::clipOffset>("clipOffset")
        .Field<&Panel::clipSoftness>("clipSoftness");

    binder.Class<Widget, Element>("Widget")
        .Doc("What the interface draws: a rectangle with size, pivot, colour and depth.")
        .Property<&Widget::Size, &Widget::SetSize>("size")
        .Property<&Widget::Width, &Widget::SetWidth>("width")
        .Property<&Widget::Height, &Widget::SetHeight>("height")
        .Property<&Widget::GetPivot, &Widget::SetPivot>("pivot")
        .Property<&Widget::Depth, &Widget::SetDepth>("depth")
        .Property<&Widget::GetColor, &Widget::SetColor>("color")
        .Property<&Widget::KeepsCollider, &Widget::SetKeepsCollider>("keepsCollider")
        .Property<&Widget::GetPanel>("panel")
        .Property<&Widget::RenderQueue>("renderQueue");
}

void BindLayout(Binder& binder) {
    binder.Class<ScreenAnchor, Component>("ScreenAnchor")
        .Doc("Keeps a widget at a side or corner of the screen or of another widget.")
        .StaticField<&WidgetSettings::isNotchFixAtLandscape>("isNotchFixAtLandscape")
        .StaticField<&WidgetSettings::notchFixPixelOffset>("notchFixPixelOffset")
        .Field<&ScreenAnchor::side>("side")
        .Field<&ScreenAnchor::container>("container")
        .Field<&ScreenAnchor::relativeOffset>("relativeOffset")
        .Field<&ScreenAnchor::pixelOffset>("pixelOffset")
        .Field<&ScreenAnchor::skipGlobalNotchFix>("skipGlobalNotchFix");

    binder.Class<Arranger, Component>("Arranger")
        .Doc("Lays its children out in rows and columns; `Grid` and `Table` are its kinds.")
        .Field<&Arranger::columns>("columns")
        .Field<&Arranger::sortsByName>("sortsByName")
        .Field<&Arranger::customSort>("customSort")
        .Method<&Arranger::Reposition>("Reposition");
    binder.Class<Grid, Arranger>("Grid")
        .Doc("Lays its children out in cells of one size.")
        .Field<&Grid::cellSize>("cellSize")
        .Field<&Grid::pivot>("pivot");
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
