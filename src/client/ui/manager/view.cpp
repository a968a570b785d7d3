/*
 * Carries a view from set-up through showing and hiding to disposal, wrapping the view's own code
 * so that its errors and its calls back into itself do not upset the state. Native classes are
 * registered here under their type names.
 */
#include "client/ui/manager/view.h"

#include "base/log.h"
#include "base/text.h"
#include "client/core/global.h"
#include "client/ui/manager/ui_manager.h"
#include "widgets/core/widget.h"
#include "widgets/input/event_listener.h"
#include "widgets/layout/screen_anchor.h"

namespace tarnwick {

namespace {

// Built on first use, so `Add` may run while other statics are still being initialised.
StringMap<ViewClass>& ViewClasses() {
    static StringMap<ViewClass> classes;
    return classes;
}

} // namespace

const ViewClass* ViewClass::Find(std::string_view name) {
    const auto found = ViewClasses().find(name);
    return found == ViewClasses().end() ? nullptr : &found->second;
}

void ViewClass::Add(const std::type_info& type, ViewClass facts) {
    // A second class of the same name is ignored.
    ViewClasses().emplace(TypeName(type), facts);
}

void View::SetPrefab(SceneObject& object) {
    // Set first, because the child lookups that `Start` may use read it.
    gameObject = object;
    PixelOffest(object.GetNode());
    Start();
    Adaptive();
}

void View::Showing(const Args& data) {
    // Refused while the view's `Hide` code runs, so a view cannot reopen itself from there.
    if (!gameObject || isHiding) return;
    isOpen = true;
    if (std::exchange(isLanguageText, false)) Guarded([&] { LanguageText(); });
    // `LanguageText` may have closed the view.
    if (!IsOpen()) return;
    gameObject->SetActive(true);
    Guarded([&] { Show(data); });
}

void View::Hiding() {
    isOpen = false;
    // Stops `Hide` code that calls `Close` from running itself again.
    if (!gameObject || std::exchange(isHiding, true)) return;
    Guarded([&] { Hide(); });
    isHiding = false;
    // That code may have destroyed the view.
    if (gameObject) gameObject->SetActive(false);
}

void View::Dispose() {
    // Cleared before the destruction, so a second call does nothing.
    if (gameObject) std::exchange(gameObject, nullptr)->Destroy();
}

Ref<SceneObject> View::GetChildGO(std::string_view childName) const {
    return gameObject->FindChild(childName);
}

Ref<Node> View::GetChildTF(std::string_view childName) const {
    return gameObject->GetNode().Find(childName);
}

SceneObject& View::Require(std::string_view childName) const {
    const Ref<SceneObject> child = GetChildGO(childName);
    if (!child) throw Error("{} has no child {}", viewName, childName);
    return *child;
}

void View::OnClick(std::string_view childName, std::function<void()> handler) {
    EventListener::Get(Require(childName)).onClick =
        WhileAlive([handler](SceneObject&) { handler(); });
}

void View::Close() {
    UIManager::Instance().Hide(viewName);
}

void View::PixelOffest(Node& root) const {
    Global& global = Global::Instance();
    if (const auto top = root.Owner().FindComponent<ScreenAnchor>("Top")) {
        top->pixelOffset = global.GetPixelOffestByName(viewName, static_cast<int>(layer));
    }
    if (const auto bottom = root.Owner().FindComponent<ScreenAnchor>("Bottom")) {
        bottom->pixelOffset = global.pixelOffestBottom;
    }
}

void View::SetBackgroundUITextureFit(Widget& background) {
    const Global& global = Global::Instance();
    const Vector2 size = background.Size();
    // One factor for both sides keeps the proportions: 1000 by 500 at a design width of 1500
    // becomes 1500 by 750.
    const float scale =
        global.isPadScreen ? global.designHeight / size.y : global.designWidth / size.x;
    background.SetSize(Vector2(TruncateToInt(size.x * scale), TruncateToInt(size.y * scale)));
}

} // namespace tarnwick
