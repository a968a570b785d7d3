/*
 * Shows a ring of data items through a row of slots that are reused at every turn. Init gives each
 * child its tweens and remembers where it lay; SetItemData then fills the row. A drag or a click
 * leads to TurnNext, which steps the flank indexes, fills the hidden slot on the entering side and
 * lets TurnSide start the tweens. The slot lists are rotated at once, while the tweens still run.
 * The first position tween to finish calls NextDrag, which parks the hidden slots and reports the
 * middle.
 */
#include "client/ui/pagers/drag_panel.h"

#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/input/event_listener.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

const Registration<DragPanel> registration;

constexpr float turnTime = 0.5f;
constexpr float shortestDrag = 10;

template <class T>
Ref<T> AddTween(SceneObject& slot) {
    const Ref<T> tween = slot.AddComponent<T>();
    tween->SetEnabled(false);
    tween->duration = turnTime;
    return tween;
}

template <class T>
void Play(ValueTween<T>& tween, T from, T to) {
    tween.from = from;
    tween.to = to;
    tween.Replay();
}

// With both ends equal, the tween gives this value at whatever point it stands, and disabling it
// also halts a turn that is still under way.
template <class T>
void Hold(ValueTween<T>& tween, T value) {
    Play(tween, value, value);
    tween.SetEnabled(false);
}

} // namespace

void DragPanel::Item::ChangeDepth(int change) const {
    panel->SetDepth(panel->Depth() + change);
}

void DragPanel::Item::Rest(const Grid& grid, float alpha) const {
    Hold(*tweenPos, grid.position);
    Hold(*tweenScale, grid.scale);
    Hold(*tweenAlpha, alpha);
}

void DragPanel::Init(CallBack onSetData, CallBack onFinish) {
    if (itemList.empty()) InitItem();
    setDataCallBack = std::move(onSetData);
    finishCallBack = std::move(onFinish);
}

// Works out the indexes before the first callback runs, so GetSelectIndex already gives the new
// middle there. With five shown slots, seven items and a `middleIndex` of 0, the places from left
// to right get the items 5, 6, 0, 1, 2.
void DragPanel::SetItemData(int middleIndex) {
    RequireSlots();
    if (middleIndex < 0 || middleIndex >= std::ssize(dataList)) {
        throw Error("index {} is out of range", middleIndex);
    }
    const int middle = MiddleItemIndex();
    std::vector<std::pair<int, int>> fills{{middle, middleIndex}};
    leftFlankIndex = rightFlankIndex = middleFlankIndex = middleIndex;
    for (int step = 1; step <= middle; ++step) {
        leftFlankIndex = SetConfigIndex(leftFlankIndex - 1);
        rightFlankIndex = SetConfigIndex(rightFlankIndex + 1);
        fills.emplace_back(middle - step, leftFlankIndex);
        fills.emplace_back(middle + step, rightFlankIndex);
    }
    for (const auto& [place, dataIndex] : fills) {
        if (!Fill(showItemList[place].gameObject, dataIndex)) return;
    }
    ReportMiddle();
}

// With seven items and flanks 5, 0 and 2, a turn from the right gives 6, 1 and 3, and the hidden
// right slot is filled with item 3 before it moves.
void DragPanel::TurnNext(bool fromRight) {
    RequireSlots();
    if (dataList.empty()) return;
    const int step = fromRight ? 1 : -1;
    for (int* index : {&leftFlankIndex, &middleFlankIndex, &rightFlankIndex}) {
        *index = SetConfigIndex(*index + step);
    }
    const Item& entering = fromRight ? rightItem : leftItem;
    if (Fill(entering.gameObject, fromRight ? rightFlankIndex : leftFlankIndex)) TurnSide(-step);
}

void DragPanel::Reset() {
    RequireSlots();
    dataList.clear();
    ResetSlots();
}

void DragPanel::OnDestroy() {
    setDataCallBack = finishCallBack = nullptr;
}

void DragPanel::InitItem() {
    if (GetNode().ChildCount() < 3) throw Error("the carousel \"{}\" needs three children", Name());
    std::vector<Grid> grids;
    for (const Ref<Node>& child : GetNode().CopyChildren()) {
        grids.push_back({child->LocalPosition(), child->LocalScale()});
        itemList.push_back(MakeItem(child->Owner()));
    }
    leftGrid = grids.front();
    rightGrid = grids.back();
    showItemGrid.assign(grids.begin() + 1, grids.end() - 1);
    // MiddleItemIndex reads the size of `showItemGrid`, so the grids must be set first. Five
    // places with a `minDepth` of 111 get the depths 111, 112, 113, 112, 111.
    for (int place = 0, middle = MiddleItemIndex(); place < std::ssize(showItemGrid); ++place) {
        showItemDepth.push_back(minDepth + middle - std::abs(place - middle));
    }
    ResetSlots();
}

DragPanel::Item DragPanel::MakeItem(SceneObject& slot) {
    // The handlers belong to the slots and may run after the carousel is gone, so they test this
    // Ref before use.
    const Ref<DragPanel> self = *this;
    EventListener& listener = EventListener::Get(slot);
    listener.onClick = [self](SceneObject& clicked) {
        if (self) self->OnClickItem(clicked);
    };
    listener.onDrag = [self](SceneObject&, Vector2 delta) {
        if (self) self->OnDragItem(delta);
    };
    Item item{slot, AddTween<TweenPosition>(slot), AddTween<TweenScale>(slot),
              AddTween<TweenAlpha>(slot), slot.GetOrAddComponent<Panel>()};
    item.tweenPos->onFinished.Add([self] {
        if (self) self->NextDrag();
    });
    return item;
}

void DragPanel::RequireSlots() const {
    if (itemList.empty()) throw Error("the carousel \"{}\" needs Init first", Name());
}

// `itemList` keeps the order of the children through every turn, so the row can be rebuilt from
// it.
void DragPanel::ResetSlots() {
    isDragEnd = true;
    leftItem = itemList.front();
    rightItem = itemList.back();
    showItemList.assign(itemList.begin() + 1, itemList.end() - 1);
    leftItem.Rest(leftGrid, 0);
    rightItem.Rest(rightGrid, 0);
    leftItem.panel->SetDepth(minDepth);
    rightItem.panel->SetDepth(minDepth);
    for (int place = 0; const Item& item : showItemList) {
        item.Rest(showItemGrid[place], 1);
        item.panel->SetDepth(showItemDepth[place++]);
    }
}

int DragPanel::SetConfigIndex(int index) const {
    const int last = static_cast<int>(dataList.size()) - 1;
    return index < 0 ? last : index > last ? 0 : index;
}

// The slot comes by value, since a callback that turns or resets the carousel rearranges the list
// it was read from.
bool DragPanel::Fill(Ref<SceneObject> slot, int dataIndex) {
    // Both are copies, since the callback may replace the data or itself.
    if (const CallBack fill = setDataCallBack) fill(*slot, Value(ArgAt(dataList, dataIndex)));
    return !IsDestroyed();
}

void DragPanel::ReportMiddle() {
    if (const CallBack report = finishCallBack) {
        report(*showItemList[MiddleItemIndex()].gameObject,
               Value(ArgAt(dataList, middleFlankIndex)));
    }
}

// A `delta.x` of -12 brings the next item in from the right; 10 or less either way does nothing.
void DragPanel::OnDragItem(Vector2 delta) {
    if (isDragEnd && std::abs(delta.x) > shortestDrag) TurnNext(delta.x < 0);
}

void DragPanel::OnClickItem(SceneObject& slot) {
    const auto clicked = std::ranges::find(showItemList, Ref<SceneObject>(slot), &Item::gameObject);
    const auto middle = showItemList.begin() + MiddleItemIndex();
    if (isDragEnd && clicked != middle) TurnNext(clicked > middle);
}

void DragPanel::TurnSide(int direction) {
    isDragEnd = false;
    const int last = static_cast<int>(showItemList.size()) - 1;
    const int exit = direction < 0 ? 0 : last;
    for (int place = 0; place <= last; ++place) {
        const Item& item = showItemList[place];
        if (place == exit) {
            SetOutItem(item, showItemGrid[place]);
            item.ChangeDepth(-2);
        } else {
            SetNormalItem(item, showItemGrid[place], showItemGrid[place + direction]);
            const bool nearsMiddle = (MiddleItemIndex() - place) * direction > 0;
            // When five slots move left, the depths 111, 112, 113, 112, 111 become 109 for the one
            // that leaves and 111, 112, 113, 112 for the rest. The entering slot takes 111, which
            // restores the pattern.
            item.ChangeDepth(nearsMiddle ? 1 : -1);
        }
    }

    Item& atEntry = direction < 0 ? rightItem : leftItem;
    Item& atExit = direction < 0 ? leftItem : rightItem;
    SetInItem(atEntry, showItemGrid[last - exit]);
    atEntry.panel->SetDepth(minDepth);

    // All slots, the hidden ones too, move one step round the ring.
    const Item left = showItemList[exit];
    // The entering slot is copied into the row before `atEntry` is overwritten. With slots L, A,
    // B, C, R, a move to the left shows B, C, R and leaves A hidden on the left and L on the
    // right.
    showItemList.erase(showItemList.begin() + exit);
    showItemList.insert(showItemList.begin() + (last - exit), atEntry);
    atEntry = std::exchange(atExit, left);
}

void DragPanel::SetNormalItem(const Item& item, const Grid& from, const Grid& to) {
    Play(*item.tweenPos, from.position, to.position);
    Play(*item.tweenScale, from.scale, to.scale);
}

// No position tween is played: the slot shrinks and fades where it stands, and NextDrag moves it
// to its hidden place.
void DragPanel::SetOutItem(const Item& item, const Grid& grid) {
    Play(*item.tweenScale, grid.scale, Vector3(0));
    Play(*item.tweenAlpha, 1.0f, 0.0f);
}

void DragPanel::SetInItem(const Item& item, const Grid& grid) {
    // It stands still, but with a single shown slot no other tween would end the turn.
    SetNormalItem(item, {grid.position, Vector3(0)}, grid);
    Hold(*item.tweenAlpha, 1.0f);
}

// Each moving slot's position tween calls this. The first call ends the turn, and the others find
// `isDragEnd` set. The report comes last, so its callback may turn the row again.
void DragPanel::NextDrag() {
    if (std::exchange(isDragEnd, true)) return;
    leftItem.Rest(leftGrid, 0);
    rightItem.Rest(rightGrid, 0);
    ReportMiddle();
}

} // namespace tarnwick
