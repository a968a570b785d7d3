/*
 * Turns the window's offset into placed row objects. SetItems is the way in and merges requests
 * that arrive while a layout runs; LayOut shows rows from the first one found until one no longer
 * touches the window, then parks the objects left over. Objects come from the pool or, failing
 * that, are copied from a template.
 */
#include "base/log.h"
#include "base/scope_exit.h"
#include "client/core/utils/log.h"
#include "client/resources/pools/pool_manager.h"
#include "client/ui/lists/scroll_controller.h"
#include "client/ui/lists/scroll_data.h"
#include "client/ui/lists/scroll_item.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"

namespace tarnwick {

namespace {

/// A script that asks for a new layout from within every layout gets the rest in later frames.
constexpr int maxLayoutsInARow = 4;

} // namespace

void ScrollController::SetItems(bool refresh) {
    isLayoutDue = true;
    isRefreshDue |= refresh;
    // A call from a script inside a layout only leaves its flags behind, and the loop below picks
    // them up.
    if (std::exchange(isLayingOut, true)) return;
    const ScopeExit finish([this] { isLayingOut = false; });

    // The count is tested before the flag is taken. After the fourth pass a new request therefore
    // stays due, and OnLateUpdate serves it.
    for (int count = 0; count < maxLayoutsInARow && std::exchange(isLayoutDue, false); ++count) {
        if (IsDestroyed() || !panel) return;
        LayOut(std::exchange(isRefreshDue, false));
        // Called through a copy, because the callback may replace or clear moveCallBack while it
        // runs.
        if (const ScrollCallBack callBack = moveCallBack) callBack();
    }
}

void ScrollController::LayOut(bool refresh) {
    panel->clipping = Clipping::ConstrainOnly;
    const ScopeExit clipAgain([clipped = panel] {
        if (clipped) clipped->clipping = Clipping::Soft;
    });

    leaving.clear();
    for (const auto& [id, item] : itemDic) leaving.push_back(id);

    int index = firstIndex = FindFirstIndex();
    // Length and the row are read afresh at each step, since "SetData" may have changed the list.
    for (; index < Length() && GetDataPos(*datas[index]) == 0; ++index) {
        const std::shared_ptr<ScrollData> row = datas[index]; // Its script may remove it.
        std::erase(leaving, row->id);
        ShowRow(*row, refresh);
        if (IsDestroyed()) return;
    }
    lastIndex = LastIndexBefore(index);
    // Parked only after the loop, so an object freed here serves a new row from the next layout
    // on.
    for (const int id : leaving) Release(id);
}

// A binary search, which needs the rows in order of their start. With three rows of length 100 and
// an offset of 150, the middle row spans 100 to 200 and is returned. An offset before the first
// row or beyond the last gives 0.
int ScrollController::FindFirstIndex() const {
    for (int low = 0, high = Length() - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (offset < StartOf(*datas[middle])) {
            high = middle - 1;
        } else if (offset > EndOf(*datas[middle])) {
            low = middle + 1;
        } else {
            return middle;
        }
    }
    return 0;
}

// `stop` is the first row not shown. Of five rows in a vertical list, stop 3 gives 2 but stop 1
// gives 1; in a horizontal list stop 4 gives 4.
int ScrollController::LastIndexBefore(int stop) const {
    if (stop >= Length()) return Length() - 1;
    const bool countsStop = stop == 1 || (IsHorizontal() && stop == Length() - 1);
    return countsStop ? stop : stop - 1;
}

void ScrollController::ShowRow(ScrollData& row, bool refresh) {
    const auto shown = itemDic.find(row.id);
    Ref<ScrollItem> item = shown == itemDic.end() ? nullptr : shown->second;
    if (!item) {
        item = GetAtPool(std::string(row.prefab));
        if (!panel) return AddToPool(item); // Its "Init" has disposed of the list.
        if (!item) return;
        itemDic[row.id] = item;
        // An object that is new to this row still shows another record or none, so it needs the
        // data even when no refresh was asked for.
        refresh = true;
    }
    if (refresh) item->SetData(row);
    if (!item) return;

    // A row that starts at 300 with the offset at 250 lies 50 into the window: x is 50 in a
    // horizontal list, y is -50 in a vertical one.
    const float along = Signed(static_cast<float>(StartOf(row) - offset));
    IsHorizontal() ? item->SetPosition(along, row.axisPos) : item->SetPosition(row.axisPos, along);
}

void ScrollController::Release(int id) {
    // The entry leaves the map before "Clear" runs, so a script that changes the list no longer
    // finds it there.
    if (const auto entry = itemDic.extract(id)) AddToPool(entry.mapped());
}

Ref<ScrollItem> ScrollController::GetAtPool(const std::string& name) {
    if (!panel) return nullptr;
    if (const Ref<SceneObject> parked = PoolManager::Instance().GetAtPool(name, panel->GetNode())) {
        return parked->GetOrAddComponent<ScrollItem>();
    }

    const auto original = prefabDic.find(name);
    if (original == prefabDic.end() || !original->second) {
        // Only the first insertion of a name succeeds, so a missing template is logged once and
        // not at every layout.
        if (reportedNames.insert(name).second) {
            GameUtils::LogError(
                fmt::format("the list \"{}\" has no row template \"{}\"", Name(), name));
        }
        return nullptr;
    }
    const Ref<SceneObject> copy = PoolManager::GetPrefab(*original->second, panel->GetNode());
    copy->SetName(name);
    copy->SetLayer(panel->Owner().Layer());
    const Ref<ScrollItem> item = copy->GetOrAddComponent<ScrollItem>();
    item->Init(*this);
    return item;
}

void ScrollController::AddToPool(const Ref<ScrollItem>& item) {
    // The list has let go of this object and maybe of others, which an error would strand.
    if (item) Guarded([&] { item->Clear(); });
    if (item) PoolManager::Instance().PoolGo(item->Owner());
}

} // namespace tarnwick
