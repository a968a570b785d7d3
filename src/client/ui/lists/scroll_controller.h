#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/text.h"
#include "widgets/controls/scroll_view.h"

namespace tarnwick {

class LuaView;
class ScrollItem;
struct ScrollData;

/// A list of any length that has objects only for the rows in its window, and takes them from the
/// pool. Its panel never moves: the window does, and the rows are placed against it.
///
/// The scripts that a layout calls may change the list. The layout that this asks for follows the
/// one that is running.
class ScrollController final : public ScrollView {
public:
    using ScrollCallBack = std::function<void()>;
    using Rows = std::vector<std::shared_ptr<ScrollData>>;

    /// The rows become children of `object`, and the window takes the size that its panel has now.
    void SetParent(SceneObject& object);

    /// A name keeps its first template.
    void AddPrefab(const std::string& name, SceneObject& original);

    /// Without `resetRect` the window stays where it is, as far as the new rows reach.
    void SetData(const Rows& rows, bool resetRect);
    static void SetDataIndex(ScrollData& row, int index);

    void Add(ScrollData& row, bool refresh);
    void Insert(ScrollData& row, int index);
    void Remove(int index);

    /// Changes a row's length along the axis. It shows at the next layout.
    void SetSize(ScrollData& row, float size);
    void Clear(bool resetRect = true);

    /// Also forgets the panel, the templates and the callback.
    void Dispose();

    /// Lays out, and gives every row in the window its record again.
    void Refresh();

    int Length() const { return static_cast<int>(datas.size()); }
    ScrollData& GetData(int index) const;
    int GetIndex(const ScrollData& row) const;

    int FirstIndex() const { return firstIndex; }

    /// One too many when only the first row shows, and in a horizontal list when all but the last
    /// do. Scripts count on both.
    int LastIndex() const { return lastIndex; }

    /// -1 before the window, 1 after it and 0 when they touch.
    int GetDataPos(const ScrollData& row) const;
    bool IsDataInRect(const ScrollData& row) const;

    /// Despite its name: whether there are rows and the window has not left their start.
    bool IsRectFull() const;

    /// Measured downward, whatever the axis.
    bool CheckOnBottom() const;

    // These two go there at once, and leave an ease that is running to go on.
    void MoveToPosition(float position, bool isRefresh);
    void MoveTo(int index, bool isRefresh);

    /// Without `isTop` it moves only as far as it must to show the row's far end.
    void MoveTo(const ScrollData& row, bool isTop, bool isTween, bool isRefresh);
    void MoveToCenter(const ScrollData& row, bool isTween, bool isRefresh);
    void MoveToBottom(const ScrollData& row, bool isTween, bool isRefresh);

    void MoveRelative(Vector3 relative) override;

    /// Only ever eases: with `instant` it does nothing.
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical) override;

    /// Tells `nowView` that the list is at its bottom.
    void CallLuaFunction();

    ScrollCallBack moveCallBack; ///< After every layout.
    std::weak_ptr<LuaView> nowView;

private:
    using Items = std::map<int, Ref<ScrollItem>>;

    void OnCreate() override;
    void OnStart() override {} // Bars would follow a content that never moves.
    void OnLateUpdate() override;
    void OnDestroy() override;

    // Both axes work in distances from the first row. `Signed` turns one into a coordinate and
    // back.
    bool IsHorizontal() const { return CanMoveHorizontally(); }
    float Signed(float value) const { return IsHorizontal() ? value : 0 - value; }
    float StartOf(const ScrollData& row) const;
    float LengthOf(const ScrollData& row) const;
    float EndOf(const ScrollData& row) const { return StartOf(row) + LengthOf(row); }
    float WindowLength() const { return IsHorizontal() ? windowSize.x : windowSize.y; }
    double Bounded(double value) const;

    void RequirePanel() const;
    void PlaceAtEnd(ScrollData& row);
    void RecomputePositions();

    void SetItems(bool refresh);
    void LayOut(bool refresh);
    int FindFirstIndex() const;
    int LastIndexBefore(int stop) const;
    void ShowRow(ScrollData& row, bool refresh);
    void Release(int id);
    Ref<ScrollItem> GetAtPool(const std::string& name);
    static void AddToPool(const Ref<ScrollItem>& item);

    void OnDragStarted();
    void OnDragEnded();
    void LimitRect() { offset = Bounded(offset); }
    void SetMovePos(bool isSpeed);
    void MoveWindow(double target, bool isTween, bool isRefresh);
    void CheckMove();

    Rows datas;
    int dataId = 0;
    float contentLength = 0;

    StringMap<Ref<SceneObject>> prefabDic;
    std::set<std::string> reportedNames; ///< Of rows that have no template.
    Items itemDic;                       ///< By row id.
    std::vector<int> leaving; ///< Kept from one layout to the next, to spare a drag step.
    Ref<Panel> panel;

    Vector2 windowSize;
    double offset = 0; ///< Far down a long list, a float would swallow the last steps of an ease.
    int firstIndex = 0;
    int lastIndex = 0;

    bool isLayingOut = false;
    bool isLayoutDue = false;
    bool isRefreshDue = false;

    bool isMove = false;
    bool isMoveRefresh = false;
    double movePos = 0;
    double startTime = 0;
    float lastStep = 0; ///< What the latest drag step added to the offset.
    Subscription dragEndWatch;
};

} // namespace tarnwick
