/*
 * Lets a list row slide its content aside on a swipe, with one row open per type. Listeners set up
 * in `Init` pass drags to `OnDragItem`, which filters them before `PlayTweenPos` opens or closes a
 * row. A shared table holds each type's open row from the start of its opening to the end of its
 * closing, so a row can close another of its type. Opening locks scrolling, and vacating the entry
 * unlocks it.
 */
#include "client/ui/lists/drag_item.h"

#include <map>

#include "base/error.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/widget_settings.h"
#include "widgets/input/event_listener.h"
#include "widgets/input/pointer_router.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

const Registration<DragItem> registration;

constexpr float slideTime = 0.2f;
// A horizontal step below this starts no slide, though it still counts towards the direction of
// the swipe.
constexpr float shortestStep = 5;
constexpr float steepestSwipe = 15; ///< In degrees from the horizontal.

/// For each registered type, the row that is open or on its way.
struct OpenRows : Single<OpenRows> {
    static bool IsRegistered(int type) { return Existing() && Existing()->byType.contains(type); }

    // Empties the entry but keeps its key, as a type counts as registered while the key exists.
    static void Vacate(int type) {
        Instance().byType[type] = nullptr;
        WidgetSettings::Instance().isScrollLocked = false;
    }

    std::map<int, Ref<DragItem>> byType;
};

} // namespace

void DragItem::SetType(int type) {
    OpenRows::Instance().byType.try_emplace(type);
}

void DragItem::Init(int newType, float slideDistance, const Ref<ScrollController>& list,
                    SceneObject& button, CallBack onClick) {
    // Has to come before `type` changes, because the table is searched by the old type; its entry
    // would otherwise go on naming this row.
    if (newType != type && OpenRow().Get() == this) ResetPosition();
    type = newType;
    offsetX = slideDistance;
    scrollCtl = list;
    callBack = std::move(onClick);

    const Ref<DragItem> self = *this;
    EventListener& listener = EventListener::Get(Owner());
    listener.onDragStart = [self](SceneObject&) {
        if (self) self->OnDragStartItem();
    };
    listener.onDrag = [self](SceneObject&, Vector2 delta) {
        if (self) self->OnDragItem(delta);
    };
    EventListener::Get(button).onClick = [self](SceneObject& clicked) {
        if (self) self->OnClickItem(clicked);
    };
}

bool DragItem::Reset() {
    const Ref<DragItem> open = OpenRow();
    if (!open || open->tweenPos->IsEnabled()) return false;
    PlayTweenPos(*open, false);
    return true;
}

void DragItem::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("isDrag", isDrag);
    fields("dragDuration", dragDuration);
    fields("originalXPos", originalXPos);
}

void DragItem::OnCreate() {
    itemTf = GetNode().Find("Item");
    itemCollider = Owner().GetComponent<BoxCollider>();
    if (!itemTf || !itemCollider) {
        throw Error("the swipe row \"{}\" needs a child \"Item\" and a box collider", Name());
    }
    // Shifts are measured from this closed centre, so repeated slides do not add up.
    startCollider = trunc(Vector2(itemCollider->Center()));
    tweenPos = itemTf->Owner().AddComponent<TweenPosition>();
    tweenPos->SetEnabled(false);
    tweenPos->duration = slideTime;
}

void DragItem::OnEnable() {
    slide = nullptr;
    if (tweenPos && dragDuration > 0) tweenPos->duration = dragDuration;
}

void DragItem::OnDragStartItem() {
    if (!IsSliding()) dragPos = PointerRouter::Instance().TotalDelta();
}

void DragItem::OnDragItem(Vector2 delta) {
    if (IsSliding() || !tweenPos || !OpenRows::IsRegistered(type)) return;
    dragPos += delta;
    if (!isDrag || std::abs(delta.x) < shortestStep) return;
    // Compares the whole drag with the sideways direction of this step. With a step to the right,
    // a drag of (40, 10) lies at 14 degrees and passes, while (40, 12) at nearly 17 does not. A
    // step back against the drag fails too.
    if (AngleBetween({dragPos, 0}, {delta.x, 0, 0}) > steepestSwipe) return;

    if (const Ref<DragItem> open = OpenRow(); open && open.Get() != this) {
        Reset();
    } else {
        DragItemHandler(delta);
    }
}

void DragItem::OnClickItem(SceneObject& button) {
    // A click during a slide is swallowed: `Reset` returns false then, but the entry is still
    // filled.
    if (Reset() || OpenRow()) return;
    // Copied because the callback may call `Init`, which replaces the member while it runs.
    if (const CallBack report = callBack) report(button);
}

void DragItem::DragItemHandler(Vector2 delta) {
    const float x = itemTf->LocalPosition().x;
    // Only a row at rest matches either end: with `originalXPos` 0 and `offsetX` 150 those are 0
    // and -150.
    if (delta.x < 0 && x == originalXPos && !OpenRow()) {
        PlayTweenPos(*this, true);
    } else if (delta.x > 0 && x == originalXPos - offsetX) {
        PlayTweenPos(*this, false);
    }
}

bool DragItem::IsSliding() const {
    return slide && slide->IsEnabled();
}

Ref<DragItem> DragItem::OpenRow() const {
    // The test comes first because `[]` would register an unknown type.
    return OpenRows::IsRegistered(type) ? OpenRows::Instance().byType[type] : nullptr;
}

void DragItem::PlayTweenPos(DragItem& row, bool opening) {
    // Written on closing too, so that the row keeps its entry until the slide has ended.
    OpenRows::Instance().byType[type] = row;
    if (opening) WidgetSettings::Instance().isScrollLocked = true;
    slide = row.tweenPos;

    const float shift = opening ? -row.offsetX : 0;
    row.ShiftCollider(shift);
    TweenPosition& tween = *row.tweenPos;
    tween.from = row.itemTf->LocalPosition();
    tween.to = {row.originalXPos + shift, tween.from.y, 0};
    // Drops the handler of an earlier closing, which would vacate the entry at the end of an
    // opening.
    tween.onFinished.Clear();
    if (!opening) tween.onFinished.Add([closedType = type] { OpenRows::Vacate(closedType); });
    tween.Replay();
}

void DragItem::ShiftCollider(float x) {
    if (itemCollider) itemCollider->SetCenter({startCollider.x + x, startCollider.y, 0});
}

// Jumps instead of sliding, and moves the open row of the type even when that is another one. The
// tween is stopped first, so the entry is vacated here rather than by its handler.
void DragItem::ResetPosition() {
    if (!OpenRows::IsRegistered(type)) return;
    if (const Ref<DragItem> open = OpenRow(); open && open->tweenPos) {
        open->tweenPos->SetEnabled(false);
        open->itemTf->SetLocalPosition({open->originalXPos, open->itemTf->LocalPosition().y, 0});
        open->ShiftCollider(0);
    }
    OpenRows::Vacate(type);
}

} // namespace tarnwick
