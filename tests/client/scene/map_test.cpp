/*
 * Checks the map's geometry: points to cells and back, neighbour tables, segments against a
 * rectangle, the spiral of offsets and the number of a facing. MapGrid sets the shared HexUtils to
 * size 2, and the expected numbers of its grid tests rest on that size. The script tests at the
 * end reach the same functions from Lua, where a cell arrives as two results, and call scene
 * methods that have to return without an error.
 */
#include "client/core/geometry/directions.h"
#include "client/scene/map/map_utils.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

struct MapGrid : BaseFixture {
    MapGrid() { grid.SetSize(2); }

    HexUtils& grid = HexUtils::Instance();
};

TEST_F(MapGrid, APointBelongsToTheNearestDiamond) {
    // The first two points lie on either side of the edge between cells (0, 0) and (1, 1). Rows
    // count upward as y falls, so the last case, at y = -5117.5, lands in row 2559 and would show
    // an error that grows with distance.
    const std::pair<MapPoint, Cell> cases[] = {
        {{0.9f, -0.9f}, {0, 0}},
        {{1.3f, -0.9f}, {1, 1}},
        {{2, 0}, {0, 0}}, // Four are as near, and the left one wins.
        {{2558.2f, -5117.5f}, {1279, 2559}},
    };
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(grid.WorldToGrid(point.first, point.second), cell);

    const MapUtils& map = MapUtils::Instance();
    const auto [px, py] = map.MiniMapGridToWorld(641, 1283);
    EXPECT_NEAR(py, -8.545, 1e-3);
    EXPECT_EQ(map.MiniMapWorldToGrid(px, py), Cell(641, 1283));
}

TEST_F(MapGrid, HexagonsAgreeWithTheirNeighbourTables) {
    // The distance between the centres of two adjoining hexagons at size 2, about 2.31.
    const float pitch = 4 / std::sqrt(3.0f);
    // An even and an odd column need different offsets to reach the same neighbours, so each
    // parity has its own table.
    for (const auto& [column, table] : {std::pair(4, grid.even3), {5, grid.radix3}}) {
        ASSERT_EQ(table.size(), 90);
        const auto [cx, cy] = grid.GridToWorldOld(column, 6);
        // The table is a flat list of column and row offsets. Pairs 1 to 6 form the first ring, 7
        // to 18 the second and 19 to 36 the third.
        for (int i = 1; i < 37; ++i) {
            const Cell cell(column + table[2 * i], 6 + table[2 * i + 1]);
            const auto [x, y] = grid.GridToWorldOld(cell.first, cell.second);
            const int ring = i < 7 ? 1 : i < 19 ? 2 : 3;
            // In pitches, the first ring lies at 1, the second between 1.73 and 2, the third
            // between 2.65 and 3. The window from ring - 0.41 to ring + 0.01 takes in each of
            // these and leaves out the other rings.
            EXPECT_NEAR(std::hypot(x - cx, y - cy) / pitch, ring - 0.2, 0.21) << column << " " << i;
            // The shifted point is 0.99 from the centre, less than half the pitch, 1.15, so it is
            // still inside the hexagon.
            EXPECT_EQ(grid.WorldToGridOld(x - 0.7f, y + 0.7f), cell);
            EXPECT_EQ(grid.WorldToGridOld(x + 0.7f, y + 0.7f), cell);
        }
    }

    grid.SetSize(10);
    EXPECT_THAT(grid.GetVertexOff(2), IsNear(Vector2(1.95f, 0), 1e-4)) << "the first size holds";
    EXPECT_EQ(grid.GetVertexOff(7), Vector2());
}

TEST_F(MapGrid, SegmentsTouchARectangle) {
    // The third segment passes exactly through the corner (0, 10) and counts as touching; the
    // fourth crosses x = 0 at y = 11 and misses. The second lies wholly inside, without crossing
    // an edge.
    const std::pair<Vector4, bool> cases[] = {
        {{-5, 5, 15, 5}, true},  {{2, 2, 3, 3}, true},    {{-5, 5, 5, 15}, true},
        {{-5, 6, 4, 15}, false}, {{11, 5, 20, 5}, false},
    };
    for (const auto& [line, touches] : cases) {
        EXPECT_EQ(MapUtils::IsLineIntersectRect(line.x, line.y, line.z, line.w, 0, 10, 10, 0),
                  touches)
            << testing::PrintToString(line);
    }
}

TEST_F(MapGrid, TheSpiralWindsOutward) {
    using Spiral = std::pair<std::vector<int>, int>;
    EXPECT_EQ(MapUtils::GetWorldMapData(1), Spiral({0, 0}, 0));
    EXPECT_EQ(MapUtils::GetWorldMapData(2), Spiral({0, 0, 1, 0, 1, 1}, 1));
    // The path goes 1 right, 1 up, 2 left, 2 down, 3 right and then up again. An argument of 10
    // gives 11 cells and 2 gives 3, while 1 gives the start alone, so the length has to be read
    // from the list.
    EXPECT_EQ(MapUtils::GetWorldMapData(10),
              Spiral({0, 0, 1, 0, 1, 1, 0, 1, -1, 1, -1, 0, -1, -1, 0, -1, 1, -1, 2, -1, 2, 0}, 3));
}

TEST(Facing, FollowsTheAngle) {
    // A negative facing occurs only with isFlip: 180 degrees is 3 without it and -7 with it, the
    // number of angle 0 with its sign turned.
    const std::tuple<float, int, bool, int> cases[] = {
        {0, 8, false, 7},  {180, 8, false, 3}, {180, 8, true, -7},     {-45, 8, true, 8},
        {-90, 4, true, 5}, {130, 6, true, 2},  {112.5, 16, true, -10}, {360, 8, false, 8},
    };
    for (const auto& [angle, ways, isFlip, facing] : cases) {
        EXPECT_EQ(GameUtils::GetDirection(angle, ways, isFlip), facing) << angle;
    }
    // The height of 9 has no say, or the direction would point mostly upward; the result equals
    // that of 180 degrees above.
    EXPECT_EQ(GameUtils::GetDirection({}, {1, 9, 0}, 8, false), 3) << "to the right";
}

using MapScripts = ClientFixture;

TEST_F(MapScripts, GetCellsAsTwoResults) {
    OpenScripts();
    RunLua("HexUtils.SetSize(1)");
    // In Lua a call in last place passes on all its results, so P2V receives both column and row;
    // select(2, ...) picks out the row.
    ExpectTrue({
        "MapUtils.P2V(HexUtils.WorldToGrid(12.2, -4.1)) == '12_4'",
        "select(2, MapUtils.V2P('12_-3')) == -3",
        "MapUtils.RectWorldToGrid(-0.5, 0, 1, 1) == 0",
        "MapUtils.GetSceneBound() == Vector4(-3, 3, 1283, -2563) and #HexUtils.even4 == 32",
    });
    ExpectErrors({{"MapUtils.V2P('12')", "not the key of a cell"}});
}

TEST_F(MapScripts, SceneScriptsTakeTheCallsThatDoNothing) {
    OpenScripts();
    RunLua(R"(
        local castle = SceneObject.New("Castle"):AddComponent("CastleScene")
        local map = SceneObject.New("Map"):AddComponent("MapScene")
        local click = SceneController.MouseEvent.Click
        castle:OnAnimFinish(0.5)
        castle:SetFog()
        castle:MouseEventHandler(click, false, true)
        map:MouseEventHandler(click, true, false)
        map:RecvMsg(1005, {})
        map:CameraChange()
        map:SetMapPos()
        map:JumpTraderPos()
        map:SetArmyLine()
        map:EnterAllianceBuildView()
        local handler = SceneController.MouseEventCallBack(function(type) heardType = type end)
        handler(click))");
    // The rawget looks past any metatable of _G, so a lookup that falls back elsewhere cannot hide
    // or fake a global MouseEvent.
    ExpectTrue({"heardType == 3", "SceneController.MoveCallBack(print) == print",
                "rawget(_G, 'MouseEvent') == nil"});
}

} // namespace

} // namespace tarnwick
