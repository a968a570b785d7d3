#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/maths.h"
#include "base/signal.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Panel;
class TweenPosition;
class Widget;
enum class Clipping;

struct DragPageEntity {
    using DragPageEndCallBack = std::function<void()>;

    /// `slot` is to show `page` in place of `oldPage`. -1 is no page.
    using DragPageDataCallBack = std::function<void(Node& slot, int page, int oldPage)>;

    std::vector<Ref<Panel>> panelList; ///< Clipping panels inside the pages.
    DragPageEndCallBack endCallBack;   ///< The pager has settled on a page.
    DragPageDataCallBack dataCallBack;
};

/// Shows any number of pages, one at a time, in three slots that it reuses: its first three
/// children. A horizontal drag on an object with the tag "DragPage" turns them.
class DragPage final : public Component {
public:
    /// Where pages do not wrap, the first page's neighbour is -1 and the last one's is `pageCount`.
    void SetData(DragPageEntity parameters, int pageCount, int width, bool loops, bool autoPlays);

    /// Also starts the auto play and listens to drags until `Clear`, even while it is hidden.
    void SetPage(int index);

    /// Turns to the next page with `isLeft`, or else to the one before. It always wraps.
    void SetPageTween(bool isLeft);
    void RefreshData();
    void Clear();

    /// Sizes the widgets of the slots.
    void Adaptive(int width, int height);

    // They measure the pointer themselves, so a step that arrives twice moves the pages once.
    void OnPageDragStart(const Ref<SceneObject>& object);
    void OnPageDrag();
    void OnPageDragEnd();

    int CurrentPage() const { return currentPage; }
    Node& CurrentPageTF() const;

    void Declare(Fields& fields) override;

    float duration = 0.3f;
    float pageOffWidth = 3; ///< A slow drag turns the page after the page's width over this.
    float autoSpace = 3;    ///< Seconds of quiet before an automatic turn.

private:
    enum Slot { left, middle, right };

    struct Page {
        Ref<Node> transform;
        Ref<TweenPosition> tweenPos;
        Ref<Widget> widget;
        int index = -1;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void RequireSlots() const;
    Vector3 PlaceOf(Slot slot) const;
    int Wrapped(int pageIndex) const;
    void SetShowPage();
    void SetPageData(Slot slot, int pageIndex);
    void Report(Slot slot, int pageIndex);
    void PutInPlace(Slot slot);
    void ResetPage();
    void Stop();

    void CheckLockPanel(Vector2 total);
    void MovePage(float dx);
    void SetPanelClip(Clipping clipping);

    void SetPageNo(bool isLeft);
    void PlayTween(bool isLeft);
    void PlayResetTween();
    void PlayTweens();
    void TweenPosEnd();
    void PostponeAutoPlay();
    void TimerCallBack();

    std::array<Page, 3> pageList; ///< As they lie on the screen.
    DragPageEntity pageParam;
    int maxPage = 0;
    int pageWidth = 0;
    float pageY = 0;
    bool loopDragMode = false;
    bool autoPlayMode = false;
    int currentPage = 0;

    bool isDrag = false;
    bool isLock = false; ///< The gesture is vertical, and left to others.
    bool isMoving = false;
    bool holdsScrollLock = false;
    double startTime = 0;
    Vector2 downPos;
    Vector2 currentPos;
    std::vector<Subscription> dragWatches;

    double autoStartTime = 0;
    int timeId = -1;
};

/// Makes every drag, wherever it began, count for the pager above it as a drag on the nearest
/// object above it that has a box collider.
class UIDragDragPage final : public Component {
private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { dragWatches.clear(); }

    void FindPager();

    bool mStarted = false;
    std::vector<Subscription> dragWatches;
};

} // namespace tarnwick
