/*
 * Measures a screen of 1,000 sprites and 200 labels that is built from JSON. Each measuring
 * function makes its own screen, whose constructor has already run frames, so that the work of the
 * first build stays out of the idle counts and the timings. The constants at the end hand these
 * functions to the harness, with the two timings paired in one comparison.
 */
#include "engine/render/graphics.h"
#include "harness/bench.h"
#include "support/base/allocations.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/core/widget_stage.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// 1,000 sprites of one atlas, with a label of one font on every fifth.
class BusyScreen : public Bench::Rig<WidgetFixture> {
public:
    BusyScreen() {
        std::vector<std::string> objects;
        for (int i = 0; i < 1000; ++i) {
            // Lays out 40 columns, 5 units apart from -100 to 95, and 25 rows, 8 apart from -100
            // to 92. Sprite 41 is in column 1 of row 1, at [-95, -92].
            objects.push_back(fmt::format(
                R"({{"position": [{}, {}], "components": {{
                "SpriteWidget": {{"atlas": "Test", "sprite": "White", "size": [4, 4]}}}}, "children": [{}]}})",
                i % 40 * 5 - 100, i / 40 * 8 - 100,
                i % 5 == 0 ? R"({"components": {"Label": {"text": "Level 100", "fontSize": 8}}})"
                           : ""));
        }
        Build(fmt::format("{}", fmt::join(objects, ",")));
        sprites = built->GetComponentsInTree<SpriteWidget>();
        labels = built->GetComponentsInTree<Label>();
        RunFrames();
    }

    using WidgetFixture::RunFrames;

    void ChangeOneLabel() { Change(*labels[labels.size() / 2]); }

    void ChangeEverything() {
        for (const Ref<Label>& label : labels) Change(*label);
        for (const Ref<SpriteWidget>& sprite : sprites) {
            sprite->SetSpriteName(sprite->SpriteName() == "White" ? "Halves" : "White");
        }
    }

private:
    // Flips between two texts, so that every call brings a text other than the current one and no
    // round finds its work already done.
    static void Change(Label& label) {
        label.SetText(label.Text() == "Level 100" ? "Level 99" : "Level 100");
    }

    std::vector<Ref<SpriteWidget>> sprites;
    std::vector<Ref<Label>> labels;
};

/// Times the toolkit's step alone, without the drawing, which would hide it.
template <void (BusyScreen::*change)()>
void TimeUpdate(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        (screen.*change)();
        WidgetStage::Instance().Update();
    }
}

double DrawCalls() {
    const BusyScreen screen;
    return Graphics::Statistics().drawCalls;
}

double IdleRebuilds() {
    BusyScreen screen;
    // The assignment yields the member itself, so the reference keeps reading the live counts
    // after they are cleared.
    WidgetStage::Statistics& statistics = WidgetStage::Instance().statistics = {};
    screen.RunFrames(10);
    return statistics.shapesBuilt + statistics.meshesFilled;
}

double IdleAllocations() {
    BusyScreen screen;
    return CountAllocations([&] { screen.RunFrames(10); });
}

const Bench::Entry drawCalls = Bench::Figure{"widgets/draw calls", DrawCalls, "calls", 4};
const Bench::Entry rebuilds = Bench::Figure{"widgets/idle rebuilds", IdleRebuilds, "rebuilds", 0};
const Bench::Entry allocations =
    Bench::Figure{"widgets/idle allocations", IdleAllocations, "allocations", 0};
const Bench::Entry oneLabel =
    Bench::Comparison{"widgets/one label", TimeUpdate<&BusyScreen::ChangeOneLabel>,
                      TimeUpdate<&BusyScreen::ChangeEverything>, 0.1};

} // namespace

} // namespace tarnwick
