/*
 * Keeps the views by name, native ones in one table and scripted ones in another, with a list of
 * the shown names in order. A show finds or makes its view, lets a `Default` screen clear the
 * others away, then lists the view and runs its code. A script's view whose resources are still
 * loading stays in `waits`, with the mask up, until `Update` shows it or gives it up. Views' code
 * may call back in here at many points, so pointers are held, names are looked up again after such
 * code has run, and backs asked for meanwhile are put off.
 */
#include "client/ui/manager/ui_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "client/core/global.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/device_state.h"
#include "client/core/utils/log.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/ui/manager/lua_view.h"

namespace tarnwick {

namespace {

constexpr float maskDelay = 0.2f;

// Views whose code opens one another as they hide would otherwise go on for ever.
constexpr int maxHidesAtOnce = 64;
// A back runs views' code, which may ask for another back. After this many in a row the rest are
// dropped with a warning.
constexpr int maxAskedBacks = 16;
constexpr std::string_view mainViews[] = {WindowName::MainView, WindowName::MainResBarView,
                                          WindowName::ActivityNoticeTipsView};

/// A listener's error must not leave the lists half changed.
void Announce(int cmd, const Args& data = {}) {
    Guarded([&] { Message::Instance().Send(cmd, data); });
}

/// Null when the module cannot be run.
std::shared_ptr<LuaView> ReadModule(const std::string& name) {
    std::shared_ptr<LuaView> view;
    Guarded([&] { view = std::make_shared<LuaView>(name); });
    return view;
}

// Copies the names, because the callers remove entries while they loop, and a view's code may add
// some.
template <class Views>
std::vector<std::string> NamesOf(const Views& views) {
    std::vector<std::string> names;
    for (const auto& [name, view] : views) names.push_back(name);
    return names;
}

} // namespace

/// Marks a call of the manager's own that runs views' code. The backs asked for meanwhile follow
/// the outermost.
class UIManager::Busy {
public:
    // The count of exceptions in flight is noted, so that the destructor can tell a normal end
    // from one where an exception is passing through.
    explicit Busy(UIManager& manager) : manager(manager), exceptions(std::uncaught_exceptions()) {
        ++manager.callDepth;
    }
    ~Busy() {
        // The depth is still 1 here, so a `Back` called by the code that these backs run is
        // counted again and does not nest. When an exception is passing, the asked backs stay
        // counted until a later outermost call ends.
        if (manager.callDepth == 1 && std::uncaught_exceptions() == exceptions)
            Guarded([this] { manager.TakeAskedBacks(); });
        --manager.callDepth;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    UIManager& manager;
    int exceptions;
};

std::shared_ptr<View> UIManager::Find(std::string_view name) const {
    const auto found = viewDic.find(name);
    return found == viewDic.end() ? FindLuaView(name) : found->second;
}

std::shared_ptr<LuaView> UIManager::FindLuaView(std::string_view name) const {
    const auto found = luaViewDic.find(name);
    return found == luaViewDic.end() ? nullptr : found->second;
}

// Other screens are hidden and the bars set before the view's own code runs in `Open`.
void UIManager::Show(const std::string& name, const Args& data) {
    Log::Info("Show View{}", name);
    const Busy busy(*this);
    // This pointer keeps the view alive if its code destroys it while `Open` is still using it.
    const std::shared_ptr<View> view = viewDic.contains(name) ? viewDic.at(name) : CreateView(name);
    if (!view) return;
    if (view->layer == UILayer::Default) MakeCurrent(name);
    ShowNotchBars(view->layer, name);
    Open(*view, data);
}

std::shared_ptr<View> UIManager::CreateView(const std::string& name) {
    const ViewClass* const viewClass = ViewClass::Find(name);
    if (!viewClass || luaViewDic.contains(name)) return nullptr;
    Log::Info("create View{}", name);
    const std::string package = ResourceManager::Instance().GetUIPrefabPackage(name);
    const Ref<SceneObject> object = InstantiatePrefab(package, name, viewClass->Layer);
    if (!object) return nullptr;

    const std::shared_ptr<View> view = viewClass->create();
    // Name and layer must be set before `SetPrefab`, which reads both to place the top anchor.
    view->viewName = name;
    view->layer = viewClass->Layer;
    view->isFull = viewClass->IsFull;
    try {
        view->SetPrefab(*object);
    } catch (const Error& error) {
        Log::Exception(error);
        view->Dispose();
        return nullptr;
    }
    // Entered only when set up, so `Find` gives null for this name while the view's `Start` runs,
    // and a failed view leaves no entry.
    return viewDic[name] = view;
}

void UIManager::ShowLua(const std::string& name, UILayer layer, bool isFull, const Args& data) {
    const Busy busy(*this);
    if (const Ref<SceneObject> object = Find(name) ? nullptr : InstantiatePrefab("", name, layer)) {
        // Unlike a native view, it is entered before its set-up, so that the script can find its
        // own view. `SetUp` takes it out again on failure.
        const auto view = luaViewDic[name] = std::make_shared<LuaView>(name, layer, isFull);
        SetUp(view, [&] { view->SetPrefab(*object); });
    }
    // Looked up afresh: the set-up may have failed and removed it, or the view may have existed
    // already. Without a view, the bars are still set but nothing opens.
    const std::shared_ptr<LuaView> view = FindLuaView(name);
    if (view && layer == UILayer::Default) MakeCurrent(name);
    ShowNotchBars(layer, name);
    if (view) Open(*view, data);
}

// The mask goes up before the module is read. A failed read and `FinishShow` both lower it, while
// a view that has to wait leaves it up.
void UIManager::ShowLuaNew(const std::string& name, std::optional<Args> data) {
    const Busy busy(*this);
    if (IsWaiting(name)) return;
    ShowMask(maskDelay);
    if (const std::shared_ptr<LuaView> view = FindLuaView(name)) {
        return FinishShow(view, std::move(data));
    }

    const std::shared_ptr<LuaView> view = ReadModule(name);
    if (!view) return HideMask();
    if (LoadManager::Instance().IsResourceAllLoad(view->needRes)) {
        return FinishShow(view, std::move(data));
    }
    // The data rests in the view while it waits, and `Update` hands it to `FinishShow` from there.
    view->showViewData = std::move(data);
    waits.emplace_back(view);
    Announce(MsgCMD::ShowLuaNewLoadResBegin);
}

void UIManager::FinishShow(std::shared_ptr<LuaView> view, std::optional<Args> data) {
    // A copy of the name, since `view` is replaced below.
    const std::string name = view->LuaName();
    if (!luaViewDic.contains(name) && !AttachTemplate(view)) return HideMask();

    // It may have been made another way while this one waited, or have destroyed itself by now.
    view = FindLuaView(name);
    if (!view) return HideMask();
    view->showViewData = data;
    if (view->layer == UILayer::Default) MakeCurrent(name);
    HideMask();
    // Before its code runs, so that a screen that this one opens sets the bars for itself.
    ShowNotchBars(view->layer, name);
    // A missing value opens the view with empty arguments, but `showViewData` stays unset, so
    // `Reopen` can still tell the two cases apart.
    Open(*view, std::move(data).value_or(Args()));
    Announce(MsgCMD::ShowLuaView, {name});
    CheckOnlyMainViewShow(true);
}

bool UIManager::AttachTemplate(const std::shared_ptr<LuaView>& view) {
    const std::string& name = view->LuaName();
    if (viewDic.contains(name)) {
        GameUtils::LogError(name + " is a native view");
        return false;
    }
    const Ref<SceneObject> object = InstantiatePrefab(view->prefabPackage, name, view->layer);
    if (!object) {
        GameUtils::LogError(name + ".prefab未找到，请检查");
        return false;
    }
    luaViewDic[name] = view;
    return SetUp(view, [&] { view->InitLuaView(*object); });
}

// Expects a view that is already in its table, so that on failure `Remove` can hide, unlist, erase
// and dispose of it in one go.
bool UIManager::SetUp(const std::shared_ptr<View>& view, const std::function<void()>& setUp) {
    try {
        setUp();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Its code may have destroyed it, or made another of its name, by now.
    Find(view->viewName) == view ? Remove(view->viewName) : view->Dispose();
    return false;
}

bool UIManager::IsWaiting(std::string_view name) const {
    return std::ranges::any_of(
        waits, [&](const BundleWait& wait) { return wait.view->LuaName() == name; });
}

// The mask is shared, so it goes down only when the last wait is dropped. With A and B waiting,
// dropping A leaves it up and dropping B lowers it. If nothing matched, the mask is not touched.
void UIManager::DropWaits(const std::function<bool(const BundleWait&)>& isDropped) {
    if (waits.remove_if(isDropped) > 0 && waits.empty()) HideMask();
}

void UIManager::Update() {
    if (waits.empty()) return;
    const Busy busy(*this);
    for (auto wait = waits.begin(); wait != waits.end();) {
        const BundleWait::State state = wait->Poll();
        if (state == BundleWait::State::Loading) {
            ++wait;
            continue;
        }
        // Taken before the erase, which destroys the wait. The wait must be gone before
        // `FinishShow`, or `IsWaiting` would turn away a script that shows the same view again.
        const std::shared_ptr<LuaView> view = wait->view;
        waits.erase(wait);
        state == BundleWait::State::Ready ? FinishShow(view, view->showViewData) : HideMask();
        // With A loading and B ready, A is passed over, B is erased and shown, and then A is
        // polled once more.
        wait = waits.begin(); // The scripts may have changed the list.
    }
    GameUtils::Log(fmt::format("加载资源delta = {}", Clock::Instance().DeltaTime()));
    if (waits.empty()) Announce(MsgCMD::ShowLuaNewBeginLoadResEnd);
}

// Showing the current screen again returns at once, so pop-ups over it stay open and the way back
// does not change.
void UIManager::MakeCurrent(const std::string& name) {
    if (nowView == name) return;
    HideOthers(name);
    // `HideListed` leaves `nowView` alone, so it can still name the screen being left when
    // `Advance` gets it. It must be overwritten only after that.
    backLinks.Advance(nowView, name);
    nowView = name;
}

// Pop-ups do not touch the bars, which stay as the screen below set them.
void UIManager::ShowNotchBars(UILayer layer, const std::string& name) {
    if (layer == UILayer::Default && Global::NeedScreenFixed()) ScreenFixed(UILayer::Pupop, name);
}

void UIManager::Open(View& view, const Args& data) {
    // It is listed before its code runs, so that what the code hides, or the back action that
    // it asks for, finds it.
    if (view.CanOpen()) List(view);
    view.Showing(data);
    // The code may have closed its own view. `List` does nothing for a name still listed, and
    // `Unlist` nothing for one already gone, so the full-screen message is not sent twice.
    view.IsOpen() ? List(view) : Unlist(view);
}

// A name is listed once at most. A view that is shown again while listed keeps its old place,
// which is the order `GoBack` goes by.
void UIManager::List(const View& view) {
    if (IsShow(view.viewName)) return;
    showList.push_back(view.viewName);
    if (view.isFull) Announce(MsgCMD::FullScreenView, {true});
}

void UIManager::Hide(const std::string& name) {
    const Busy busy(*this);
    const std::shared_ptr<View> view = Find(name);
    if (RefusesHide(name)) return;
    if (view) {
        view->Hiding();
        if (!view->IsOpen()) Unlist(*view);
    }
    // A view that only waits is in neither table, so `view` may be null here and the wait still
    // has to go.
    DropWaits([&](const BundleWait& wait) { return wait.view->LuaName() == name; });
    // A screen hidden by name leaves the way back too, unlike one that `HideOthers` puts aside. It
    // is tested again because a listener called by `Unlist` may have shown it once more.
    if (view && view->layer == UILayer::Default && !view->IsOpen()) {
        if (nowView == name) nowView.clear();
        backLinks.Forget(name);
    }
    CheckOnlyMainViewShow(true);
}

bool UIManager::IsHeld(std::string_view name) const {
    const std::shared_ptr<View> view = Find(name);
    return view && view->IsHeld();
}

bool UIManager::RefusesHide(std::string_view name) const {
    if (!IsHeld(name)) return false;
    GameUtils::LogWarning(fmt::format("{} cannot be hidden now", name));
    return true;
}

void UIManager::Unlist(const View& view) {
    if (std::erase(showList, view.viewName) > 0 && view.isFull)
        Announce(MsgCMD::FullScreenView, {false});
}

// `name` may refer into `showList` itself, as `HideOthers` passes it, so the view is looked up
// before the erase and the name is not read afterwards. Erasing before `Hiding` also keeps the
// view's code from finding itself listed.
void UIManager::HideListed(const std::string& name) {
    const std::shared_ptr<View> view = Find(name);
    if (std::erase(showList, name) == 0 || !view) return;
    view->Hiding();
    if (view->isFull) Announce(MsgCMD::FullScreenView, {false});
}

void UIManager::HideOthers(const std::string& keptName) {
    // The list is read again after each hide: what a view's code opens as it hides goes too.
    const auto isHidden = [&](const std::string& name) {
        const std::shared_ptr<View> view = Find(name);
        return name != keptName && view && view->layer != UILayer::Guide &&
               view->layer != UILayer::Tip;
    };
    for (int hides = 0; hides < maxHidesAtOnce; ++hides) {
        // Entries without a view are passed over and stay listed. Held views are not spared here.
        const auto next = std::ranges::find_if(showList, isHidden);
        if (next == showList.end()) return;
        HideListed(*next);
    }
    GameUtils::LogWarning(fmt::format("views go on opening as {} is shown", keptName));
}

void UIManager::HideAll() {
    const Busy busy(*this);
    // What a view opens as it hides is hidden too, but each only once, or two could go on for ever.
    std::vector<std::string> hidden;
    const auto isDue = [&](const std::string& name) {
        return std::ranges::count(hidden, name) == 0;
    };
    for (auto next = showList.begin(); next != showList.end();
         next = std::ranges::find_if(showList, isDue)) {
        const std::string& name = hidden.emplace_back(*next);
        // A held view has been noted in `hidden` as well, or the search would pick it again for
        // ever.
        if (!IsHeld(name)) HideListed(name);
    }
    ScreenMask(false);
}

void UIManager::Back() {
    // Asked for by a view's code while the manager is at work, it follows that work, as a second
    // press of the key would.
    if (callDepth > 0) {
        ++backsAsked;
        return;
    }
    const Busy busy(*this);
    GoBack();
}

void UIManager::TakeAskedBacks() {
    for (int taken = 0; backsAsked > 0; ++taken) {
        if (taken == maxAskedBacks) {
            GameUtils::LogWarning(fmt::format("{} more backs are not taken", backsAsked));
            backsAsked = 0;
            return;
        }
        // Lowered before the call, since `GoBack` may raise it again.
        --backsAsked;
        GoBack();
    }
}

void UIManager::GoBack() {
    backLinks.Seed();
    if (showList.empty()) return;
    // With a screen, a pop-up and a tip view listed in that order, `top` goes from 2 to 1 and the
    // pop-up is closed. The first entry is taken even if it is a tip view.
    std::size_t top = showList.size() - 1;
    while (top > 0 && (IsTipView(showList[top]) || IsHeld(showList[top]))) --top;
    const std::shared_ptr<View> target = Find(showList[top]);
    if (!target || target->IsHeld()) return;
    if (target->layer != UILayer::Default) return Hide(target->viewName);

    // A screen that has been destroyed since is passed over, or the way back would end nowhere.
    std::string previous = backLinks.Pop();
    while (!Find(previous) && previous != WindowName::MainView) previous = backLinks.Pop();
    HideOthers(previous);
    // Left as it was, it would make `MakeCurrent` hand `Advance` the screen just left as the one
    // to come back to.
    nowView.clear();
    Reopen(previous);
    // An entry left of a view that is no longer shown. What the view's code has opened stays.
    if (showList.size() == 1 && showList.front() != previous) {
        if (const auto left = Find(showList.front()); !left || !left->IsOpen()) showList.clear();
    }
    CheckOnlyMainViewShow(true);
}

void UIManager::Reopen(const std::string& name) {
    const std::shared_ptr<View> view = Find(name);
    if (!view) return;
    const std::shared_ptr<LuaView> luaView = FindLuaView(name);
    if (!luaView) {
        Show(name);
    } else if (luaView->showViewData) {
        // The view is in its table already, so this starts no new wait and the view's `Back` code
        // below follows its opening.
        ShowLuaNew(name, luaView->showViewData);
    } else {
        ShowLua(name, view->layer, view->isFull);
    }
    Guarded([&] { view->Back(); });
}

void UIManager::AddToTipsView(const std::string& name) {
    if (!IsTipView(name)) tipViews.push_back(name);
}

void UIManager::Destroy(const std::string& name) {
    const Busy busy(*this);
    if (RefusesHide(name)) return;
    Remove(name);
    DropWaits([&](const BundleWait& wait) { return wait.view->LuaName() == name; });
    GameUtils::GC(false);
}

void UIManager::Remove(const std::string& name) {
    const std::shared_ptr<View> view = Find(name);
    if (!view) return;
    HideListed(name);
    // The code run by the hide may have removed the view, or put another under its name, which
    // must not be erased here.
    if (Find(name) != view) return;
    // That code may also have listed it again, and no name should stay listed without its view.
    Unlist(*view);
    viewDic.erase(name);
    luaViewDic.erase(name);
    view->Dispose();
}

// Works through `Remove`, which does not ask whether a view is held, so held views go too.
void UIManager::DestroyAllHideView() {
    const Busy busy(*this);
    for (const std::string& name : NamesOf(luaViewDic)) Remove(name);
    for (const std::string& name : NamesOf(viewDic)) {
        // Looked up again, as removing an earlier view may have run code that destroyed this one.
        if (const auto view = Find(name); view && !view->IsShow()) Remove(name);
    }
    DropWaits([](const BundleWait&) { return true; });
    GameUtils::GC(false);
}

void UIManager::DestroyAll() {
    const Busy busy(*this);
    for (const std::string& name : NamesOf(viewDic)) Remove(name);
    // Takes the scripts' views, the waits and the collection, and native views that were made but
    // left hidden meanwhile.
    DestroyAllHideView();
}

// Native views and tip views do not count. The main view and the resource bar give true; one more
// script's view gives false if its `canShowLoadLevelUpUI` is unset. The message goes out at each
// call that finds this so, not just on a change.
bool UIManager::CheckOnlyMainViewShow(bool sendMessage) {
    bool hasMainView = false;
    for (const std::string& name : showList) {
        const std::shared_ptr<LuaView> view = FindLuaView(name);
        if (!view || IsTipView(name)) continue;
        if (!view->canShowLoadLevelUpUI) return false;
        hasMainView |= name == WindowName::MainView;
    }
    if (hasMainView && sendMessage) Announce(MsgCMD::OnlyMainViewShow);
    return hasMainView;
}

// True for an empty list as well. Here native views do count.
bool UIManager::OnlyMainViewShow() const {
    return std::ranges::all_of(
        showList, [](const std::string& name) { return std::ranges::count(mainViews, name) > 0; });
}

void UIManager::ShowMask(float delayTime) {
    Announce(MsgCMD::NetMask, {true, delayTime});
}

void UIManager::HideMask() {
    Announce(MsgCMD::NetMask, {false});
}

void UIManager::LanguageChange() {
    for (const auto& [name, view] : viewDic) view->isLanguageText = true;
    for (const auto& [name, view] : luaViewDic) view->isLanguageText = true;
}

} // namespace tarnwick
