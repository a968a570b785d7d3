#pragma once

#include <functional>
#include <vector>

#include "binding/runtime/value.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Panel;
class TweenAlpha;
class TweenPosition;
class TweenScale;

/// A carousel: a ring of data items in a row of slots, with the selection in the middle. The slots
/// are its children, whose authored positions and scales are the places of the row. The first and
/// the last child are hidden, and wait to come in. An odd number should lie between them.
class DragPanel final : public Component {
public:
    using CallBack = std::function<void(SceneObject& slot, const Value& data)>;

    /// The panel depth of the outermost places. Set it before `Init`.
    void SetMinDepth(int depth) { minDepth = depth; }

    /// `onSetData` fills a slot. `onFinish` gets the middle one whenever the ring comes to rest.
    void Init(CallBack onSetData, CallBack onFinish);
    void SetData(Args items) { dataList = std::move(items); }

    /// Fills the shown slots around the item `middleIndex`, which counts from 0.
    void SetItemData(int middleIndex);
    int GetSelectIndex() const { return middleFlankIndex; }

    /// Brings the next item in from the right, or the one before from the left. Unlike a drag or a
    /// click it does not wait for a running turn.
    void TurnNext(bool fromRight);

    /// Drops the data, and puts every slot back where it began.
    void Reset();

private:
    struct Grid {
        Vector3 position;
        Vector3 scale;
    };

    struct Item {
        void ChangeDepth(int change) const;
        void Rest(const Grid& grid, float alpha) const;

        Ref<SceneObject> gameObject;
        Ref<TweenPosition> tweenPos;
        Ref<TweenScale> tweenScale;
        Ref<TweenAlpha> tweenAlpha;
        Ref<Panel> panel;
    };

    void OnDestroy() override;

    void InitItem();
    Item MakeItem(SceneObject& slot);
    void RequireSlots() const;
    void ResetSlots();
    int MiddleItemIndex() const { return (static_cast<int>(showItemGrid.size()) - 1) / 2; }
    int SetConfigIndex(int index) const;

    /// False when the callback has destroyed the carousel.
    bool Fill(Ref<SceneObject> slot, int dataIndex);
    void ReportMiddle();

    void OnDragItem(Vector2 delta);
    void OnClickItem(SceneObject& slot);

    /// `direction` is -1 when the row moves to the left, and 1 to the right.
    void TurnSide(int direction);
    static void SetNormalItem(const Item& item, const Grid& from, const Grid& to);
    static void SetOutItem(const Item& item, const Grid& grid);
    static void SetInItem(const Item& item, const Grid& grid);
    void NextDrag();

    Args dataList;
    int leftFlankIndex = 0;
    int rightFlankIndex = 0;
    int middleFlankIndex = 0;
    int minDepth = 111;
    bool isDragEnd = true;

    std::vector<Item> itemList;     ///< In the order of the children.
    std::vector<Item> showItemList; ///< From left to right.
    Item leftItem;
    Item rightItem;

    Grid leftGrid;
    Grid rightGrid;
    std::vector<Grid> showItemGrid;
    std::vector<int> showItemDepth;

    CallBack setDataCallBack;
    CallBack finishCallBack;
};

} // namespace tarnwick
