-- The whole kingdom on one chart. A tap opens the world map at that place.

local CameraRig = require("scenes.CameraRig")
local Stage = require("scenes.Stage")
local Terrain = require("scenes.Terrain")
local WorldMap = require("scenes.WorldMap")

local MiniMap = Class(Stage)

MiniMap.VIEW = "MiniMapView" -- The client shows it.

local COLUMNS, ROWS = 48, 96

local function OnChart(x, y, depth)
    local px, py = MapUtils.MiniMapGridToWorld(x, y)
    return Vector3(px, py, depth)
end

--- A sheet whose texture coordinate is the height, for the chart's material to colour in bands.
local function MakeRelief()
    local positions, uvs, indices = {}, {}, {}
    for row = 0, ROWS do
        for column = 0, COLUMNS do
            local x, y = MapUtils.MaxPosX * column / COLUMNS, MapUtils.MaxPosY * row / ROWS
            local upper = #positions
            table.insert(positions, OnChart(x, y, 0))
            table.insert(uvs, Vector2(Terrain.Height(x, y), 0.5))
            if row < ROWS and column < COLUMNS then
                local lower = upper + COLUMNS + 1
                for _, index in ipairs({ upper, upper + 1, lower, lower, upper + 1, lower + 1 }) do
                    table.insert(indices, index)
                end
            end
        end
    end
    local mesh = Mesh.New()
    mesh.positions, mesh.uvs, mesh.indices = positions, uvs, indices
    return mesh
end

function MiniMap:Init()
    local chart = SceneObject.Find("Chart")
    chart:GetComponent("MeshFilter").mesh = MakeRelief()
    chart.node:Find("Home").position = OnChart(Terrain.home.x, Terrain.home.y, -0.3)

    self:Keep(CameraRig.New(SceneObject.Find("Main"), {
        near = 1.5,
        far = 5.2,
        bounds = Vector4(-9, 1, 13.2, -9.5),
        point = OnChart(MapUtils.MaxPosX / 2, MapUtils.MaxPosY / 2, 0),
        upright = chart,
        onTap = MiniMap.Tap,
    }))
    LuaUtils.NewPlayMusic("bgm_kingdom")
end

function MiniMap.Tap(point)
    local x, y = MapUtils.MiniMapWorldToGrid(point.x, point.y)
    if MapUtils.IsPointRect(x, y, 0, MapUtils.MaxPosY, MapUtils.MaxPosX, 0) then
        WorldMap.focus = { x = x, y = y }
        SceneManager.Go(SceneManager.Map)
    end
end

return MiniMap
