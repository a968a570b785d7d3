#pragma once

#include <list>
#include <optional>

#include "base/single.h"
#include "base/text.h"
#include "binding/runtime/value.h"
#include "client/ui/manager/back_links.h"
#include "client/ui/manager/bundle_wait.h"
#include "client/ui/manager/ui_stage.h"
#include "client/ui/manager/window_name.h"

namespace tarnwick {

class View;

/// Owns every screen, native or scripted, by its name: opens it, knows which are shown, lets the
/// screens of the `Default` layer replace one another and remembers the way back.
///
/// A view's code may call any of this, also for its own view. Its errors are logged and go no
/// further.
class UIManager : public Single<UIManager>, public UIStage {
public:
    /// A native view. Nothing happens for a name without a class or a template.
    void Show(const std::string& name, const Args& data = {});

    /// A script's view, at once. One that does not exist yet gets a built-in template.
    void ShowLua(const std::string& name, UILayer layer, bool isFull, const Args& data = {});

    /// A script's view, as soon as its bundles are loaded. Input is masked meanwhile, and further
    /// calls for it are ignored. The back action brings it back with `data`, an empty array too,
    /// and through `ShowLua` when it was given none.
    void ShowLuaNew(const std::string& name, std::optional<Args> data = std::nullopt);

    /// Also gives up a view that is waiting. These three leave a held view as it is.
    void Hide(const std::string& name);

    /// Whatever their layers. The way back stays as it is.
    void HideAll();

    /// Closes the latest pop-up, or else returns to the screen before. It looks past tip views
    /// and held views, and past screens that have been destroyed. Asked for by a view's code while
    /// the manager shows, hides or destroys, it comes once that call is done.
    void Back();
    void SetSpecBack(const std::string& name) { backLinks.Push(name); }
    void AddToTipsView(const std::string& name);

    bool IsShow(std::string_view name) const { return std::ranges::count(showList, name) > 0; }

    /// Leaves a held view as it is.
    void Destroy(const std::string& name);

    /// The hidden native views, and all those of the scripts, shown or not.
    void DestroyAllHideView();
    void DestroyAll();

    /// Whether the main view is shown, and no script's view that would mind the level-up pop-up.
    bool CheckOnlyMainViewShow(bool sendMessage);

    /// Whether nothing is shown but the main view and its bars.
    bool OnlyMainViewShow() const;

    // The mask is a view of the scripts, which hears of these on the bus.
    void InitMask() { ShowLuaNew("NetMask"); }
    void ShowMask(float delayTime);
    void HideMask();

    /// Every view writes its texts again when it is next shown.
    void LanguageChange();

    // The scripts place the resource bar themselves.
    void ShowResBar(UILayer, std::string_view /*viewName*/) {}
    void HideResBar(UILayer, std::string_view /*viewName*/) {}

    void Update();

private:
    std::shared_ptr<View> Find(std::string_view name) const;
    std::shared_ptr<LuaView> FindLuaView(std::string_view name) const;
    std::shared_ptr<View> CreateView(const std::string& name);
    bool AttachTemplate(const std::shared_ptr<LuaView>& view);

    /// False when `setUp` throws: the error is logged, and the view is destroyed.
    bool SetUp(const std::shared_ptr<View>& view, const std::function<void()>& setUp);
    void FinishShow(std::shared_ptr<LuaView> view, std::optional<Args> data);
    bool IsWaiting(std::string_view name) const;
    void DropWaits(const std::function<bool(const BundleWait&)>& isDropped);

    bool IsHeld(std::string_view name) const;

    /// Says so for a held view.
    bool RefusesHide(std::string_view name) const;

    void MakeCurrent(const std::string& name);
    void ShowNotchBars(UILayer layer, const std::string& name);
    void Open(View& view, const Args& data);
    void List(const View& view);
    void Unlist(const View& view);
    void HideListed(const std::string& name);
    void HideOthers(const std::string& keptName);
    void Reopen(const std::string& name);

    class Busy;
    void TakeAskedBacks();
    void GoBack();
    void Remove(const std::string& name);
    bool IsTipView(std::string_view name) const { return std::ranges::count(tipViews, name) > 0; }

    StringMap<std::shared_ptr<View>> viewDic;
    StringMap<std::shared_ptr<LuaView>> luaViewDic; ///< Those that have their template.
    std::list<BundleWait> waits;
    std::vector<std::string> showList; ///< In the order in which they were shown.
    std::string nowView;               ///< The current screen of the `Default` layer, or "".
    BackLinks backLinks;
    int callDepth = 0;
    int backsAsked = 0;
    std::vector<std::string> tipViews{WindowName::TipView, WindowName::WaitView,
                                      WindowName::GetBagItemEffectView, WindowName::MainResBarView,
                                      WindowName::ActivityNoticeTipsView};
};

} // namespace tarnwick
