#include "support/widgets/widget_fixture.h"
#include "widgets/core/widget_settings.h"
#include "widgets/layout/arranger.h"
#include "widgets/layout/screen_anchor.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

class WidgetLayout : public WidgetFixture {
protected:
    WidgetLayout() : WidgetFixture({.width = 200, .height = 100}) {}

    Vector2 PlaceOf(std::string_view path) {
        return built->FindChild(path)->GetNode().LocalPosition();
    }
};

TEST_F(WidgetLayout, AnchorsFollowTheScreenTheParentAndATarget) {
    Build(R"({"name": "Page", "components": {"Widget": {"anchor": "Screen"}}, "children": [
        {"name": "Inset", "components": {"Widget": {"pivot": "TopLeft", "anchor": {"to": "Parent", "margins": [10, 20, 30, 40]}}}},
        {"name": "Bar", "position": [5, 7], "components": {"Widget": {"size": [1, 30], "anchor": {"to": "Parent", "axes": "Horizontal"}}}}]},
        {"name": "Plate", "components": {"Widget": {"anchor": {"target": "/Plate/Text", "margins": [-5, -5, -5, -5]}}},
         "children": [{"name": "Text", "position": [3, 0], "components": {"Label": {"text": "a"}}}]})");
    root->FitWidth(1000);
    Get<Label>("Plate/Text").SetText("a longer text");
    RunFrames();

    EXPECT_THAT(Gestures::ScreenPointOf("Inset"), IsNear(Vector2(2, 92), 0.01f));
    EXPECT_EQ(Get<Widget>("Page").Size(), Vector2(1000, 500));
    EXPECT_EQ(Get<Widget>("Page/Inset").Size(), Vector2(960, 440));
    EXPECT_EQ(Get<Widget>("Page/Bar").Size(), Vector2(1000, 30));
    EXPECT_THAT(PlaceOf("Page/Bar"), IsNear(Vector2(0, 7), 0.02f));
    EXPECT_EQ(Get<Widget>("Plate").Size(), Get<Label>("Plate/Text").Size() + 10.0f);
    EXPECT_EQ(PlaceOf("Plate"), Vector2());
}

TEST_F(WidgetLayout, NotchMovesOnlyTheSideAnchorsThatDoNotSkipIt) {
    Build(
        R"({"name": "A", "components": {"ScreenAnchor": {"pixelOffset": [1, 2], "relativeOffset": [0, 0.1]}}})");
    WidgetSettings::Instance().isNotchFixAtLandscape = true;
    WidgetSettings::Instance().notchFixPixelOffset = 44;
    const std::tuple<Pivot, bool, Vector2> cases[] = {{Pivot::BottomLeft, false, {-55, -38}},
                                                      {Pivot::Right, false, {57, 12}},
                                                      {Pivot::Top, false, {1, 62}},
                                                      {Pivot::Left, true, {-99, 12}}};
    for (auto [side, skips, place] : cases) {
        Get<ScreenAnchor>("A").side = side;
        Get<ScreenAnchor>("A").skipGlobalNotchFix = skips;
        RunFrames();
        EXPECT_THAT(PlaceOf("A"), IsNear(place, 0.02f));
    }
}

TEST_F(WidgetLayout, GridPlacesActiveChildrenInItsOrder) {
    Build(
        R"({"name": "G", "components": {"Grid": {"columns": 2, "cellSize": [20, 10], "pivot": "Center"}},
        "children": [{"name": "a"}, {"name": "off", "active": false}, {"name": "b"}, {"name": "c"}]})");
    EXPECT_EQ(PlaceOf("G/b"), Vector2(10, 5));
    EXPECT_EQ(PlaceOf("G/c"), Vector2(-10, -5));

    Get<Grid>("G").customSort = [](Node& a, Node& b) { return b.Name().compare(a.Name()); };
    Get<Grid>("G").Reposition();
    EXPECT_EQ(PlaceOf("G/c"), Vector2(-10, 5));
}

TEST_F(WidgetLayout, TableGivesEachRowAndColumnItsRoom) {
    Build(R"({"name": "T", "components": {"Table": {"columns": 2, "spacing": [2, 4]}}, "children": [
        {"name": "a", "components": {"Widget": {"size": [10, 30]}}},
        {"name": "b", "components": {"Widget": {"size": [10, 10], "pivot": "TopLeft"}}},
        {"name": "c", "children": [{"scale": 2, "components": {"Widget": {"size": [20, 5]}}}]}]})");
    EXPECT_THAT(PlaceOf("T/a"), IsNear(Vector2(5, -15), 0.01f));
    EXPECT_THAT(PlaceOf("T/b"), IsNear(Vector2(42, 0), 0.01f));
    EXPECT_THAT(PlaceOf("T/c"), IsNear(Vector2(20, -39), 0.01f));
}

} // namespace

} // namespace tarnwick
