#include "client/ui/lists/scroll_controller.h"
#include "harness/bench.h"
#include "support/client/scripted_widget_fixture.h"

namespace tarnwick {

namespace {

/// A window of eight rows, filled by a script.
class LongList : public Bench::Rig<ScriptedWidgetFixture> {
public:
    explicit LongList(int rowCount) {
        Build("Cell", R"({"active": false, "components": {"ScrollItem": {"luaName": "Row"}}})");
        list =
            Build("List",
                  R"({"components": {"Panel": {"clipSize": [300, 320]}, "ScrollController": {}}})")
                .GetComponent<ScrollController>();
        RunLua(fmt::format(R"(
            Row = {{ SetData = function(_, row) shown = row.data end }}
            list, rows = List:GetComponent("ScrollController"), {{}}
            list:SetParent(List)
            list:AddPrefab("Cell", Cell)
            for i = 1, {} do rows[i] = ScrollData.Create("Cell", 300, 40, i, 0) end)",
                           rowCount));
        Fill();
        list->MoveTo(rowCount / 2 - sweepRows / 2, false);
    }

    void Fill() { RunLua("list:SetDataLua(rows, true)"); }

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

template <int rowCount, void (LongList::*step)()>
void Time(benchmark::State& state) {
    LongList list(Scaled(rowCount));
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
const Bench::Entry filling =
    Bench::Comparison{"list/fill ten times the rows", Time<100'000, &LongList::Fill>,
                      Time<10'000, &LongList::Fill>, 13, 20};

} // namespace

} // namespace tarnwick
