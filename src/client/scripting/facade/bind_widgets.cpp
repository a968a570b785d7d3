/*
 * Lets scripts restyle, lay out and animate widgets through `LuaUtils`. Three helpers fill the
 * table in turn, with looks first, then layout, then tweens. Colours arrive as channels from 0 to
 * 255 and are scaled by `Bytes` before they reach a widget, while HTML colours and sprite names go
 * to the functions of `widget_looks.h`. Many functions here only set a field or call one setter,
 * and those that take a `Ref` skip nil.
 */
#include "binding/binder/binder.h"
#include "client/scripting/facade/lua_utils.h"
#include "client/scripting/facade/widget_looks.h"
#include "engine/scene/scene_object.h"
#include "widgets/controls/panel_spring.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_settings.h"
#include "widgets/layout/arranger.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

// Scales channels of 0 to 255 to the engine's 0 to 1, so 255, 136, 0 becomes about 1, 0.53, 0 with
// an alpha of 1. The alpha is on the same scale, and its default of 255 is opaque. Values outside
// the range are not clamped here.
Color Bytes(float r, float g, float b, float a = 255) {
    return Color::FromVector(Vector4(r, g, b, a) / 255.0f);
}

// Bound both as `SetSpriteColor` and as `SetLabelColor`, so a change here affects both. The alpha
// is set to full, so a widget that was faded becomes opaque again. `SetWidgetAlphaColor` is the
// one that keeps a chosen alpha.
void SetOpaqueColor(Widget& widget, float r, float g, float b) {
    widget.SetColor(Bytes(r, g, b));
}

// Serves the rotation, position and scale tweens, whose ends are all built from three numbers. It
// writes the two ends and nothing else: it neither starts nor rewinds the tween, nor changes its
// duration or style.
template <class T>
void SetTweenEnds(const Ref<T>& tween, float fromX, float fromY, float fromZ, float toX, float toY,
                  float toZ) {
    if (!tween) return;
    tween->from = {fromX, fromY, fromZ};
    tween->to = {toX, toY, toZ};
}

void BindLooks(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&LuaUtils::SetWidgetGrey>(
            "SetWidgetGrey", "grey or not, and whether a grey one also stops taking clicks")
        .Function<&LuaUtils::SetLight>(
            "SetLight", "the sprite, grey while unlit, and the label, in the lit or unlit HTML "
                        "colour (\"#d5d4d4\" and \"#9f9d9d\" when left out); either may be nil")
        .Function<&LuaUtils::GetColorForHexColor>(
            "GetColorForHexColor",
            "from an HTML colour such as \"#FF8800\"; clear for any other text")
        .Function<&LuaUtils::SetTextForHexColor>(
            "SetTextForHexColor",
            "the label, its text (nil keeps it), an HTML colour, and whether in the bold font")
        .Function<&LuaUtils::SetSpriteName>(
            "SetSpriteName", "the atlas (nil keeps it), in the bundle of its name, and the sprite; "
                             "an atlas \"XGrey\" lies in the bundle \"X\" and greys the sprite")
        .Function<&LuaUtils::SetSpriteNameByPackageName>(
            "SetSpriteNameByPackageName", "as `SetSpriteName`, from the bundle given")
        .Function<&LuaUtils::SetCustomFont>("SetCustomFont",
                                            "the bundles of the normal and bold fonts, each named "
                                            "as its font; \"\" stands for the default font")
        .Function<&LuaUtils::ReplaceCustomFont>(
            "ReplaceCustomFont", "gives the labels under the object the fonts of `SetCustomFont`")
        .Function<&SetOpaqueColor>("SetSpriteColor", "red, green and blue from 0 to 255, opaque")
        .Function<&SetOpaqueColor>("SetLabelColor", "red, green and blue from 0 to 255, opaque")
        .Function(
            "SetWidgetAlphaColor",
            [](Widget& widget, float r, float g, float b, float a) {
                // The alpha is also from 0 to 255 here, so half transparent is about 128 and not
                // 0.5.
                widget.SetColor(Bytes(r, g, b, a));
            },
            "red, green, blue and alpha from 0 to 255")
        .Function(
            "SetLabelGradientColor",
            [](Label& label, bool isTop, float r, float g, float b) {
                // One call sets one end of the gradient and leaves the other, so a script makes
                // two calls to change both. Both ends are opaque, since no alpha is passed.
                isTop ? label.SetGradientTop(Bytes(r, g, b))
                      : label.SetGradientBottom(Bytes(r, g, b));
            },
            "the top colour or else the bottom one, in red, green and blue from 0 to 255")
        .Function(
            "SetLabelEffectColor",
            [](Label& label, float r, float g, float b) { label.SetEffectColor(Bytes(r, g, b)); },
            "red, green and blue from 0 to 255")
        .Function(
            "UISpriteTOFlip",
            [](const Ref<PictureWidget>& sprite, int flip) {
                // The range is tested before the cast, so a number such as 0 or 7 becomes
                // `Flip::None` and not an enum value without a name. The cast relies on the
                // numbers 1 to 3 of `Flip` keeping the meaning that scripts give them.
                if (sprite)
                    sprite->SetFlip(flip >= 1 && flip <= 3 ? static_cast<Flip>(flip) : Flip::None);
            },
            "1 horizontal, 2 vertical, 3 both, any other none; nothing for nil");
}

void BindLayout(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("SetWidgetSize", [](Widget& widget, int width,
                                      int height) { widget.SetSize(Vector2(width, height)); })
        .Function("SetWidgetPivotCenter", [](Widget& widget) { widget.SetPivot(Pivot::Center); })
        .Function<&LuaUtils::GetSpritePivot>("GetSpritePivot",
                                             "the digit at the pivot's place on a numeric keypad")
        .Function(
            "SetPanelWidth", [](Panel& panel, float width) { panel.clipSize.x = width; },
            "the width of the panel's clipping window")
        .Function(
            "ScrollMoveRelative",
            [](const Ref<ScrollView>& view, float delta) {
                // A view whose movement is anything but horizontal is moved along the up axis. A
                // delta of -50 moves a horizontal view's content 50 to the left and any other
                // view's content 50 down.
                if (view)
                    view->MoveRelative(
                        delta * (view->movement == Axes::Horizontal ? Axis::right : Axis::up));
            },
            "moves the content along the view's axis by that much; nothing for nil")
        .Function(
            "Begin",
            [](SceneObject& panel, float x, float y, float speed) {
                // Scripts give only x and y. The present local z is passed on as the target, so
                // the panel keeps its depth while it eases.
                PanelSpring::Begin(panel, {x, y, panel.GetNode().LocalPosition().z}, speed);
            },
            "eases the panel's content to that local x and y, sooner for a higher strength")
        .Function(
            "GridSort",
            [](Grid& grid, Grid::Comparison comparison) {
                // The comparison is stored on the grid for its next sort, and nothing is
                // rearranged by this call. A later call replaces it.
                grid.customSort = std::move(comparison);
            },
            "a comparison of two children, below 0 when the first comes first; it holds over "
            "`sortsByName`")
        .Function(
            "GetWidgetRenderQueue",
            [](SceneObject& object) {
                // There are two ways to get -1: the object has no widget, or its widget has no
                // render queue yet. A script that needs the number right after creating a widget
                // has to ask again later.
                const Ref<Widget> widget = object.GetComponent<Widget>();
                return widget ? widget->RenderQueue().value_or(-1) : -1;
            },
            "of the widget on the object, once it has been drawn; else -1")
        .Function(
            "SetUIButtonScaleDefaultPressValue",
            [](float x, float y, float z) {
                // This is a shared setting and not one of a single button. A button that took the
                // default when it started keeps the old scale, so scripts set this before they
                // create the buttons.
                WidgetSettings::Instance().defaultPressScale = {x, y, z};
            },
            "the scale of a pressed button that uses the default, taken when it starts");
}

void BindTweens(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("SetTweenerStyle", [](Tween& tween, TweenStyle style) { tween.style = style; })
        .Function<&SetTweenEnds<TweenRotation>>("SetTweenRotationXY",
                                                "from x, y and z to x, y and z; nothing for nil")
        .Function<&SetTweenEnds<TweenPosition>>("SetTweenPositionXY",
                                                "from x, y and z to x, y and z; nothing for nil")
        .Function<&SetTweenEnds<TweenScale>>("SetTweenScaleXY",
                                             "from x, y and z to x, y and z; nothing for nil")
        .Function(
            "SetTweenAlpha",
            [](const Ref<TweenAlpha>& tween, float from, float to) {
                // Alpha has single numbers for its ends, so it can't go through `SetTweenEnds`,
                // but it treats nil in the same way.
                if (!tween) return;
                tween->from = from;
                tween->to = to;
            },
            "from and to; nothing for nil")
        .Function(
            "SetTweenFinishedCallBack",
            [](Tween& tween, HandlerList::Handler handler) {
                // `Set` replaces the handlers that are there, so a script can call this each time
                // it plays the tween without its callbacks piling up.
                tween.onFinished.Set(std::move(handler));
            },
            "the only call at its end");
}

} // namespace

void BindWidgetFacade(Binder& binder) {
    BindLooks(binder);
    BindLayout(binder);
    BindTweens(binder);
}

} // namespace tarnwick
