-- Three alliances march on the fort in the middle of an island.

local CameraRig = require("scenes.CameraRig")
local Cells = require("scenes.Cells")
local March = require("scenes.March")
local Stage = require("scenes.Stage")
local Teams = require("scenes.Teams")
local View = require("views.View")

local AllianceWar = Class(Stage)

AllianceWar.VIEW = "AllianceWarMainView"

local ISLAND = {
    "      s s M M s      ",
    "   s T T h M T s s   ",
    "  s , . T . T . , s  ",
    " s F , , v , , , F s ",
    "s . . . . . . . . . s",
    " s T , , , , , , v s ",
    "  s T f . F . f T s  ",
    " s h T , , , , T M s ",
    "  s M T . . . T h s  ",
    "   s s f , , v s s   ",
    "      s . F . s      ",
    "       s s s s       ",
}

local KINDS = {
    ["."] = "Grass",
    [","] = "Meadow",
    s = "Sand",
    f = "Field",
    v = "Village",
    h = "Hill",
    T = "Forest",
    M = "Mountain",
    F = "Fort",
}

local PRIZE = Vector3(10, 0, -6)
local CAMPS = {
    { x = 10, y = 10, team = Teams.Gold },
    { x = 17, y = 3, team = Teams.Blue },
    { x = 3, y = 3, team = Teams.Red },
}

local function KindAt(x, y)
    return KINDS[ISLAND[y + 1]:sub(x + 1, x + 1)] or "Water"
end

function AllianceWar:Init()
    self:Keep(CameraRig.New(SceneObject.Find("Main"), {
        near = 14,
        far = 32,
        bounds = Vector4(-10, 4, 30, -15),
        point = PRIZE + Vector3.forward * 0.6,
    }))
    Cells.New(KindAt):ShowOnly(0, 0, #ISLAND[1] - 1, #ISLAND - 1)
    for i, camp in ipairs(CAMPS) do
        Cells.RaiseFlag(camp)
        self:Keep(March.New(camp.team, Cells.PositionOf(camp.x, camp.y), PRIZE, 0.12 * i))
    end
    View.Open(self.VIEW)
    LuaUtils.NewPlayMusic("bgm_battle")
end

return AllianceWar
