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

Color Bytes(float r, float g, float b, float a = 255) {
    return Color::FromVector(Vector4(r, g, b, a) / 255.0f);
}

void SetOpaqueColor(Widget& widget, float r, float g, float b) {
    widget.SetColor(Bytes(r, g, b));
}

template <class T>
void SetTweenEnds(const Ref<T>& tween, float fromX, float fromY, float fromZ, float toX, float toY,
                  float toZ) {
    if (!tween) return;
    tween->from = {fromX, fromY, fromZ};
    tween->to = {toX, toY, toZ};
}

void BindLooks(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&LuaUtils::SetWidgetGrey>("SetWidgetGrey")
        .Function<&LuaUtils::SetLight>("SetLight")
        .Function<&LuaUtils::GetColorForHexColor>("GetColorForHexColor")
        .Function<&LuaUtils::SetTextForHexColor>("SetTextForHexColor")
        .Function<&LuaUtils::SetSpriteName>("SetSpriteName")
        .Function<&LuaUtils::SetSpriteNameByPackageName>("SetSpriteNameByPackageName")
        .Function<&LuaUtils::SetCustomFont>("SetCustomFont")
        .Function<&LuaUtils::ReplaceCustomFont>("ReplaceCustomFont")
        .Function<&SetOpaqueColor>("SetSpriteColor")
        .Function<&SetOpaqueColor>("SetLabelColor")
        .Function("SetWidgetAlphaColor", [](Widget& widget, float r, float g, float b,
                                            float a) { widget.SetColor(Bytes(r, g, b, a)); })
        .Function("SetLabelGradientColor",
                  [](Label& label, bool isTop, float r, float g, float b) {
                      isTop ? label.SetGradientTop(Bytes(r, g, b))
                            : label.SetGradientBottom(Bytes(r, g, b));
                  })
        .Function("SetLabelEffectColor", [](Label& label, float r, float g,
                                            float b) { label.SetEffectColor(Bytes(r, g, b)); })
        .Function("UISpriteTOFlip", [](const Ref<PictureWidget>& sprite, int flip) {
            if (sprite)
                sprite->SetFlip(flip >= 1 && flip <= 3 ? static_cast<Flip>(flip) : Flip::None);
        });
}

void BindLayout(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("SetWidgetSize", [](Widget& widget, int width,
                                      int height) { widget.SetSize(Vector2(width, height)); })
        .Function("SetWidgetPivotCenter", [](Widget& widget) { widget.SetPivot(Pivot::Center); })
        .Function<&LuaUtils::GetSpritePivot>("GetSpritePivot")
        .Function("SetPanelWidth", [](Panel& panel, float width) { panel.clipSize.x = width; })
        .Function(
            "ScrollMoveRelative",
            [](const Ref<ScrollView>& view, float delta) {
                if (view)
                    view->MoveRelative(
                        delta * (view->movement == Axes::Horizontal ? Axis::right : Axis::up));
            })
        .Function("Begin",
                  [](SceneObject& panel, float x, float y, float speed) {
                      PanelSpring::Begin(panel, {x, y, panel.GetNode().LocalPosition().z}, speed);
                  })
        .Function("GridSort",
                  [](Grid& grid, Grid::Comparison comparison) {
                      grid.customSort = std::move(comparison);
                  })
        .Function("GetWidgetRenderQueue",
                  [](SceneObject& object) {
                      const Ref<Widget> widget = object.GetComponent<Widget>();
                      return widget ? widget->RenderQueue().value_or(-1) : -1;
                  })
        .Function("SetUIButtonScaleDefaultPressValue", [](float x, float y, float z) {
            WidgetSettings::Instance().defaultPressScale = {x, y, z};
        });
}

void BindTweens(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("SetTweenerStyle", [](Tween& tween, TweenStyle style) { tween.style = style; })
        .Function<&SetTweenEnds<TweenRotation>>("SetTweenRotationXY")
        .Function<&SetTweenEnds<TweenPosition>>("SetTweenPositionXY")
        .Function<&SetTweenEnds<TweenScale>>("SetTweenScaleXY")
        .Function("SetTweenAlpha",
                  [](const Ref<TweenAlpha>& tween, float from, float to) {
                      if (!tween) return;
                      tween->from = from;
                      tween->to = to;
                  })
        .Function("SetTweenFinishedCallBack", [](Tween& tween, HandlerList::Handler handler) {
            tween.onFinished.Set(std::move(handler));
        });
}

} // namespace

void BindWidgetFacade(Binder& binder) {
    BindLooks(binder);
    BindLayout(binder);
    BindTweens(binder);
}

} // namespace tarnwick
