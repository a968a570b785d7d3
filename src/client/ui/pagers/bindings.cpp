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
    binder.Class<Entity>("DragPageEntity")
        .Doc("The slots and callbacks with which a script sets up a `DragPage`.")
        .Constructor<>()
        .Function("Create",
                  [](std::vector<Ref<Panel>> panels, Entity::DragPageEndCallBack onEnd,
                     Entity::DragPageDataCallBack onData) {
                      return Entity{std::move(panels), std::move(onEnd), std::move(onData)};
                  })
        .Function<&MakeCallBack>("DragPageEndCallBack")
        .Function<&MakeCallBack>("DragPageDataCallBack");

    binder.Class<DragPage, Component>("DragPage")
        .Doc("A pager of three slots that turns page by page as it is dragged.")
        .Method<&DragPage::SetData>("SetDataLua",
                                    "the slots and callbacks, the number of pages, the width of "
                                    "one, whether they wrap, and whether they turn by themselves")
        .Method<&DragPage::SetPage>("SetPage")
        .Method<&DragPage::SetPageTween>("SetPageTween")
        .Method<&DragPage::RefreshData>("RefreshData")
        .Method<&DragPage::Clear>("Clear")
        .Method<&DragPage::Adaptive>("Adaptive")
        .Method<&DragPage::OnPageDragStart>("OnPageDragStart")
        .Method("OnPageDrag",
                [](DragPage& pager, SceneObject*, std::optional<Vector2>) { pager.OnPageDrag(); })
        .Method("OnPageDragEnd", [](DragPage& pager, SceneObject*) { pager.OnPageDragEnd(); })
        .Property<&DragPage::CurrentPage>("CurrentPage")
        .Property<&DragPage::CurrentPageTF>("CurrentPageTF");

    binder.Class<DragPanel, Component>("DragPanel")
        .Doc("A carousel of slots that turns one step at a time as it is dragged.")
        .Function<&MakeCallBack>("CallBack")
        .Method("SetLuaData", [](DragPanel& carousel,
                                 std::optional<Args> items) { carousel.SetData(Required(items)); })
        .Method<&DragPanel::SetMinDepth>("SetMinDepth")
        .Method<&DragPanel::Init>("Init")
        .Method<&DragPanel::SetItemData>("SetItemData")
        .Method<&DragPanel::GetSelectIndex>("GetSelectIndex")
        .Method<&DragPanel::TurnNext>("TurnNext")
        .Method<&DragPanel::Reset>("Reset");
}

} // namespace tarnwick
