/*
 * Runs a view by forwarding its events to functions of a script module, looked up by name and
 * cached per view. A view is built from the module's parameters, bound to its object by
 * InitLuaView and ended by Dispose, after which calls do nothing. It also owns the blurred
 * background picture from its arrival until it is replaced or the view hides.
 */
#include "client/ui/manager/lua_view.h"

#include "base/log.h"
#include "client/core/global.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/log.h"
#include "client/resources/loading/load_manager.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/widgets/create_blur_background.h"
#include "engine/render/assets/texture.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

LuaView::LuaView(const std::string& luaName, UILayer viewLayer, bool isFullScreen)
    : globals(LuaManager::Instance().Lua().Globals()) {
    viewName = luaName;
    layer = viewLayer;
    isFull = isFullScreen;
}

LuaView::LuaView(const std::string& luaName)
    : LuaView(luaName, UILayer::SceneSelectBuildingRect, false) {
    // The module must be loaded before its function can be looked up.
    LuaManager::Instance().Lua().Require(luaName);
    const LuaFunction getParameter = globals.Function(luaName + ".GetParameter", IfMissing::Log);
    if (!getParameter) {
        GameUtils::LogError(luaName + " 未定义GetParameter方法");
        return;
    }
    // Invoked directly and not through Call, which needs a shared owner that does not exist during
    // construction.
    const Value result = getParameter.Invoke<Value>();
    if (!result.IsTable()) return;

    const LuaTable parameters = result.AsTable();
    layer = parameters.Get<UILayer>("layer");
    isFull = parameters.Get<bool>("isFull");
    needRes = parameters.Get<std::vector<std::string>>("needResAssetBundle");
    prefabPackage = parameters.Get("prefabPackage").ToText();
    if (!prefabPackage.empty()) needRes.push_back(prefabPackage);
}

void LuaView::LoadLuaViewResource(const std::string& luaName) {
    // A temporary view, made only to learn the bundles; it is never bound to an object.
    const LuaView view(luaName);
    if (!view.needRes.empty()) LoadManager::Instance().Load(view.needRes);
}

void LuaView::InitLuaView(SceneObject& object) {
    // Must come first, since Start hands the object's node to the script.
    gameObject = object;
    Start();
    Adaptive();
}

void LuaView::Start() {
    Call("Init", {gameObject->GetNode(), shared_from_this()});
}

void LuaView::Adaptive() {
    Call("Adaptive");
}

void LuaView::Hiding() {
    DestoryBlurBackground();
    View::Hiding();
    Guarded([&] { Message::Instance().Send(MsgCMD::HideView, {viewName}); });
}

void LuaView::Back() {
    Guarded([&] { Call("Back"); });
}

void LuaView::Dispose() {
    // The script goes first, while the globals and the object still exist. The guard lets the rest
    // be freed when it raises an error.
    Guarded([&] { Call("Dispose"); });
    DestoryBlurBackground();
    funcDic.clear();
    // From here on Call returns at once, also for calls that destroying the object may bring.
    globals = {};
    showViewData.reset();
    if (gameObject) std::exchange(gameObject, nullptr)->DestroyNow();
}

void LuaView::RecvMsg(int cmd, const Args& data) {
    Call("RecvMsg", {cmd, data});
}

int LuaView::GetViewHeight() const {
    return Global::Instance().GetViewHeightByName(viewName, static_cast<int>(layer));
}

void LuaView::Call(const std::string& functionName, const Args& arguments) {
    if (!globals) return;
    // An entry that is still empty is looked up again at the next call.
    LuaFunction& cached = funcDic[functionName];
    if (!cached) cached = globals.Function(viewName + "." + functionName);

    // The function may destroy the view, and the cache with it.
    const auto kept = shared_from_this();
    if (const LuaFunction function = cached) function.Apply(arguments);
}

void LuaView::CreateBlurBackground(const Ref<TextureWidget>& widget) {
    DestoryBlurBackground();
    blurUITexture = widget;
    if (!widget) GameUtils::LogWarning("LuaView CreateBlurBackground参数为空 name = " + viewName);
    // Hidden so that the captured frame does not contain the view itself. OnBlurCaptured shows it
    // again.
    gameObject->SetActive(false);
    UIManager::Instance().BlurCapture().StartCreateBackground(*this);
}

void LuaView::OnBlurCaptured(const Ref<Texture>& picture) {
    // Comes before the test of the picture, so the view also reappears when it gets none.
    if (IsOpen()) gameObject->SetActive(true);
    if (!picture) return;
    // The view owns the picture already, so one that it can no longer use must be destroyed here.
    if (!IsOpen() || !blurUITexture) return picture->DestroyNow();

    const Global& global = Global::Instance();
    blurTexture2d = picture;
    blurUITexture->SetMainTexture(picture);
    // Centred on the screen plane's origin, with the widget's own depth kept.
    blurUITexture->GetNode().SetPosition({0, 0, blurUITexture->GetNode().Position().z});
    blurUITexture->SetSize(Vector2(global.designWidth, global.designHeight));
}

void LuaView::DestoryBlurBackground() {
    // The widget lets go of the picture before it is destroyed. Both fields are emptied as they
    // are read, so a repeated call does nothing.
    if (const auto widget = std::exchange(blurUITexture, nullptr)) widget->SetMainTexture(nullptr);
    if (const auto picture = std::exchange(blurTexture2d, nullptr)) picture->DestroyNow();
}

} // namespace tarnwick
