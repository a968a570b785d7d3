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
    binder.Enum<Pivot>("Pivot");
    binder.Enum<Axes>("Axes");
    binder.Enum<Clipping>("Clipping");

    binder.Class<WidgetRoot, Component>("WidgetRoot")
        .Property<&WidgetRoot::DesignSize>("designSize")
        .Property<&WidgetRoot::PixelsPerUnit>("pixelsPerUnit");

    binder.Class<Element, Component>("Element")
        .Property<&Element::Alpha, &Element::SetAlpha>("alpha")
        .Method<&AnchorTo>("AnchorTo");

    binder.Class<Panel, Element>("Panel")
        .Property<&Panel::Depth, &Panel::SetDepth>("depth")
        .Property<&Panel::Window>("window")
        .Field<&Panel::startingRenderQueue>("startingRenderQueue")
        .Field<&Panel::clipping>("clipping")
        .Field<&Panel::clipCenter>("clipCenter")
        .Field<&Panel::clipSize>("clipSize")
        .Field<&Panel::clipOffset>("clipOffset")
        .Field<&Panel::clipSoftness>("clipSoftness");

    binder.Class<Widget, Element>("Widget")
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
        .StaticField<&WidgetSettings::isNotchFixAtLandscape>("isNotchFixAtLandscape")
        .StaticField<&WidgetSettings::notchFixPixelOffset>("notchFixPixelOffset")
        .Field<&ScreenAnchor::side>("side")
        .Field<&ScreenAnchor::container>("container")
        .Field<&ScreenAnchor::relativeOffset>("relativeOffset")
        .Field<&ScreenAnchor::pixelOffset>("pixelOffset")
        .Field<&ScreenAnchor::skipGlobalNotchFix>("skipGlobalNotchFix");

    binder.Class<Arranger, Component>("Arranger")
        .Field<&Arranger::columns>("columns")
        .Field<&Arranger::sortsByName>("sortsByName")
        .Field<&Arranger::customSort>("customSort")
        .Method<&Arranger::Reposition>("Reposition");
    binder.Class<Grid, Arranger>("Grid")
        .Field<&Grid::cellSize>("cellSize")
        .Field<&Grid::pivot>("pivot");
    binder.Class<Table, Arranger>("Table").Field<&Table::spacing>("spacing");
}

} // namespace

void BindWidgetCore(Binder& binder) {
    BindElements(binder);
    BindLayout(binder);
}

} // namespace tarnwick
