#include "client/ui/lists/scroll_controller.h"
#include "harness/bench.h"
#include "support/client/scripted_widget_fixture.h"

namespace tarnwick {

namespace {

/// Windows of eight rows, each filled by a script with rows of its own.
class LongList : public Bench::Rig<ScriptedWidgetFixture> {
public:
    explicit LongList(int rowCount, int listCount = 1) {
        Build("Cell", R"({"active": false, "components": {"ScrollItem": {"luaName": "Row"}}})");
        for (int i = 1; i <= listCount; ++i) {
            const Ref<ScrollController> built =
                Build(
                    fmt::format("List{}", i),
                    R"({"components": {"Panel": {"clipSize": [300, 320]}, "ScrollController": {}}})")
                    .GetComponent<ScrollController>();
            if (i == 1) list = built;
        }
        RunLua(fmt::format(R"(
            Row = {{ SetData = function(_, row) shown = row.data end }}
            lists, rows = {{}}, {{}}
            for k = 1, {} do
                local object = _G["List" .. k]
                lists[k], rows[k] = object:GetComponent("ScrollController"), {{}}
                lists[k]:SetParent(object)
                lists[k]:AddPrefab("Cell", Cell)
                for i = 1, {} do rows[k][i] = ScrollData.Create("Cell", 300, 40, i, 0) end
            end)",
                           listCount, rowCount));
        Fill();
        list->MoveTo(rowCount / 2 - sweepRows / 2, false);
    }

    void Fill() { RunLua("for k = 1, #lists do lists[k]:SetDataLua(rows[k], true) end"); }

    /// Goes to and fro over the middle of the list, a quarter of a row at a time.
    void DragStep() {
        const bool isForward = stepCount++ / (4 * sweepRows) % 2 == 0;
        list->MoveRelative({0, isForward ? 10 : -10, 0});
    }

private:
    static constexpr int sweepRows = 60;

    Ref<ScrollController> list;
    int stepCount = 0;
};

int Scaled(int rowCount) {
    return Bench::IsBrief() ? std::min(rowCount, 1000) : rowCount;
}

template <int rowCount, void (LongList::*step)(), int listCount = 1>
void Time(benchmark::State& state) {
    LongList list(Scaled(rowCount), listCount);
    for (auto _ : state) (list.*step)();
}

double ObjectsMadeByDragging() {
    LongList list(Scaled(100'000));
    for (int i = 0; i < 10; ++i) list.DragStep();

    // Every object takes the next instance id, however short its life.
    const int before = SceneObject::Create("Before").GetNode().InstanceId();
    for (int i = 0; i < 1000; ++i) list.DragStep();
    return SceneObject::Create("After").InstanceId() - before - 1;
}

const Bench::Entry dragStep =
    Bench::Comparison{"list/drag step", Time<100'000, &LongList::DragStep>,
                      Time<100, &LongList::DragStep>, 1.2, 200'000};
const Bench::Entry objects =
    Bench::Figure{"list/made by dragging", ObjectsMadeByDragging, "objects", 0};
// Both sides hold as many rows, which fill more than a processor's cache: the comparison is of
// the fill alone, so that one long list shows what it costs beyond its rows' share.
const Bench::Entry filling =
    Bench::Comparison{"list/fill 100,000 rows to ten lists of 10,000",
                      Time<100'000, &LongList::Fill>, Time<10'000, &LongList::Fill, 10>, 1.3, 20};

} // namespace

} // namespace tarnwick
