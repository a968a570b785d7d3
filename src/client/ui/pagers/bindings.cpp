/*
 * Gives the scripts two views that turn as they are dragged: a pager of three slots and a carousel
 * over a ring of items. Both get their content through callbacks: the script hands over functions,
 * and the view calls them with the slot to fill. Lambdas stand where the C++ signature does not
 * suit a script; the other members are bound directly.
 */
#include "client/ui/pagers/bindings.h"

#include "binding/binder/binder.h"
#include "client/scripting/arguments.h"
#include "client/ui/pagers/drag_page.h"
#include "client/ui/pagers/drag_panel.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"

namespace tarnwick {

void BindPagers(Binder& binder) {
    using Entity = DragPageEntity;
    // The entity carries the panels and the two callbacks to `DragPage:SetDataLua`. `Create` fills
    // its fields by position, so a change of their order in the struct has to be made there too.
    binder.Class<Entity>("DragPageEntity")
        .Doc("The slots and callbacks with which a script sets up a `DragPage`.")
        .Constructor<>()
        .Function(
            "Create",
            [](std::vector<Ref<Panel>> panels, Entity::DragPageEndCallBack onEnd,
               Entity::DragPageDataCallBack onData) {
                return Entity{std::move(panels), std::move(onEnd), std::move(onData)};
            },
            "the clipping panels inside the pages, a call when the pager settles on a page, and a "
            "call that fills a slot with a page in place of an old one (-1 for none)")
        .Function<&MakeCallBack>("DragPageEndCallBack",
                                 "gives the function back, as the call when the pager settles")
        .Function<&MakeCallBack>("DragPageDataCallBack",
                                 "gives the function back, as the call that fills a slot");

    // `SetPage` works on what `SetDataLua` has stored, so the data comes first, and both throw
    // until the object has first been active, since its slots are taken then. Without wrapping or
    // turning by itself, the data call also gets indices just outside the pages: with 5 pages,
    // page 4 in the middle gives the right slot 5, and page 0 gives the left slot -1. The drag
    // step reads the pointer itself, which is why its lambda drops both arguments.
    binder.Class<DragPage, Component>("DragPage")
        .Doc("A pager of three slots that turns page by page as it is dragged.")
        .Method<&DragPage::SetData>("SetDataLua",
                                    "the slots and callbacks, the number of pages, the width of "
                                    "one, whether they wrap, and whether they turn by themselves")
        .Method<&DragPage::SetPage>("SetPage", "also starts the turning by itself and hears drags "
                                               "until `Clear`, even while it is hidden")
        .Method<&DragPage::SetPageTween>(
            "SetPageTween",
            "turns to the next page with true, or else to the one before; it always wraps")
        .Method<&DragPage::RefreshData>(
            "RefreshData", "has the data call fill each of the three slots again with its page")
        .Method<&DragPage::Clear>(
            "Clear", "stops the turning and the hearing of drags, and puts the slots back")
        .Method<&DragPage::Adaptive>("Adaptive",
                                     "sizes the widgets of the slots, to that width and height")
        .Method<&DragPage::OnPageDragStart>(
            "OnPageDragStart",
            "as a drag that starts on the object would; only one with the tag \"DragPage\" counts")
        .Method(
            "OnPageDrag",
            [](DragPage& pager, SceneObject*, std::optional<Vector2>) { pager.OnPageDrag(); },
            "as a drag step would; both arguments are ignored")
        .Method(
            "OnPageDragEnd", [](DragPage& pager, SceneObject*) { pager.OnPageDragEnd(); },
            "as the end of a drag would; the object is ignored")
        .Property<&DragPage::CurrentPage>("CurrentPage")
        .Property<&DragPage::CurrentPageTF>("CurrentPageTF");

    // `SetLuaData` takes a whole argument list as the ring, and the selecting members work with
    // positions in that list rather than with the items.
    binder.Class<DragPanel, Component>("DragPanel")
        .Doc("A carousel of slots that turns one step at a time as it is dragged.")
        .Function<&MakeCallBack>("CallBack",
                                 "gives the function back, as a callback of `DragPanel:Init`")
        .Method(
            "SetLuaData",
            [](DragPanel& carousel, std::optional<Args> items) {
                // `Required` unwraps the optional list before the carousel sees it.
                carousel.SetData(Required(items));
            },
            "the data items of the ring")
        .Method<&DragPanel::SetMinDepth>(
            "SetMinDepth", "the panel depth of the outermost places; set it before `Init`")
        .Method<&DragPanel::Init>("Init", "a call that fills a slot with its item, and one that "
                                          "gets the middle slot whenever the ring comes to rest")
        .Method<&DragPanel::SetItemData>(
            "SetItemData", "fills the shown slots around the item of that index, from 0")
        .Method<&DragPanel::GetSelectIndex>("GetSelectIndex", "the index of the middle item")
        .Method<&DragPanel::TurnNext>(
            "TurnNext", "brings the next item in from the right with true, or the one before from "
                        "the left; it does not wait for a turn under way")
        .Method<&DragPanel::Reset>("Reset",
                                   "drops the data, and puts every slot back where it began");
}

} // namespace tarnwick
