-- The kingdom, 1280 by 2560 cells, of which only those in view have objects.

local CameraRig = require("scenes.CameraRig")
local Cells = require("scenes.Cells")
local March = require("scenes.March")
local Stage = require("scenes.Stage")
local Terrain = require("scenes.Terrain")

local WorldMap = Class(Stage)

--- The cell that the map opens on: the last one looked at, unless the mini map has chosen another.
WorldMap.focus = Terrain.home

local SIDE_MARGIN = 2 -- The far edge of the view is wider than the client reckons with.

--- Shows that cell, from whichever scene.
function WorldMap.JumpTo(x, y)
    local stage = SceneManager.stage
    if getmetatable(stage) == WorldMap then
        stage.rig.controller.Point = Cells.PositionOf(x, y)
    else
        WorldMap.focus = { x = x, y = y }
        SceneManager.Go(SceneManager.Map)
    end
end

function WorldMap:Init(script)
    script:MapJumpPos(WorldMap.focus.x, WorldMap.focus.y)
    self.rig = self:Keep(CameraRig.New(script.owner, {
        near = 14,
        far = 32,
        bounds = MapUtils.GetSceneBound(),
        point = script.scenePos,
        onTap = Bind(self, WorldMap.Tap),
    }))
    script.mCamera, script.sceneCtrl = self.rig.camera, self.rig.controller
    self.sea = SceneObject.Find("Sea").node
    self.cells = Cells.New(Terrain.KindAt)

    local home = Cells.PositionOf(Terrain.home.x, Terrain.home.y)
    for i, fort in ipairs(Terrain.forts) do
        Cells.RaiseFlag(fort)
        if i > 1 then
            self:Keep(March.New(fort.team, Cells.PositionOf(fort.x, fort.y), home, 0.1 * i))
        end
    end
    self:FollowCamera(script)
end

function WorldMap:FollowCamera(script)
    script:SetCameraViewPoint()
    self.cells:ShowOnly(
        math.max(math.floor(MapUtils.rectLeftTopX) - SIDE_MARGIN, 0),
        math.max(math.floor(-MapUtils.rectLeftTopY), 0),
        math.min(math.ceil(MapUtils.rectRightBottomX) + SIDE_MARGIN, MapUtils.MaxPosX - 1),
        math.min(math.ceil(-MapUtils.rectRightBottomY), MapUtils.MaxPosY - 1)
    )

    local point = self.rig.controller.Point
    self.sea.position = Vector3(point.x, self.sea.position.y, point.z)
    local x, y = HexUtils.WorldToGrid(point.x, point.z)
    WorldMap.focus = { x = x, y = y }
end

function WorldMap:Tap(point)
    local x, y = self.cells:Select(point)
    local name = LuaUtils.GetLanguage("Cell" .. Terrain.KindAt(x, y))
    Stage.Caption(LuaUtils.Format("CellCaption", { name, x, y }), Cells.PositionOf(x, y - 1))
end

return WorldMap
