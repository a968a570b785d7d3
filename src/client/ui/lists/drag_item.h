#pragma once

#include <functional>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class BoxCollider;
class ScrollController;
class TweenPosition;

/// The kinds of list that the scripts have swipe rows in.
enum class DragItemType {
    WarReport = 1,
    Information,
    InfoAlliInvite,
    SpyReport,
    Friend,
    FriendNew,
    SystemInfo,
    Favorites,
    HospitalInfo,
    AllianceMsgApply,
};

/// A row whose child "Item" slides to the left on a swipe, and uncovers what lies under it. At most
/// one row of a type is open, and meanwhile it holds the scroll lock. The row's box collider slides
/// along, so that what is uncovered can be clicked.
class DragItem final : public Component {
public:
    using CallBack = std::function<void(SceneObject& button)>;

    /// Rows swipe only once their type is registered.
    static void SetType(int type);

    /// A click on `button` closes the open row of the type, or with none open reaches `callBack`.
    void Init(int type, float offsetX, const Ref<ScrollController>& list, SceneObject& button,
              CallBack callBack);

    /// Closes the open row of its type. False when there is none, or while that one slides.
    bool Reset();

    void Declare(Fields& fields) override;

    bool isDrag = true;     ///< Whether it can be swiped.
    float dragDuration = 0; ///< Of a slide, when above 0.
    float originalXPos = 0; ///< Of the content, when closed.
    Ref<ScrollController> scrollCtl;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ResetPosition(); }

    void OnDragStartItem();
    void OnDragItem(Vector2 delta);
    void OnClickItem(SceneObject& button);
    void DragItemHandler(Vector2 delta);

    bool IsSliding() const;
    Ref<DragItem> OpenRow() const;

    /// Slides `row`, which is this one or the open one that it closes.
    void PlayTweenPos(DragItem& row, bool opening);
    void ShiftCollider(float x);
    void ResetPosition();

    int type = 0;
    float offsetX = 0;
    CallBack callBack;

    Ref<Node> itemTf;
    Ref<TweenPosition> tweenPos;
    Ref<BoxCollider> itemCollider;
    Vector2 startCollider;

    Vector2 dragPos;
    Ref<TweenPosition> slide; ///< The last that this row started. It ignores swipes meanwhile.
};

} // namespace tarnwick
