-- Two armies that close, fight and fall back, over and over, by day or by night.

local Boss = require("scenes.Boss")
local CameraRig = require("scenes.CameraRig")
local Soldier = require("scenes.Soldier")
local Stage = require("scenes.Stage")
local Teams = require("scenes.Teams")
local View = require("views.View")

local Battle = Class(Stage)

Battle.VIEW = "BattleView"

--- What it needs beyond the group "Battle".
Battle.BUNDLES = { Soldier.SHEET }

--- Which field the next battle is fought on.
Battle.isDay = true

local RANKS, FILES = 3, 5
local MOONLIGHT = Color(0.68, 0.72, 0.95)

-- `from` and `to` are the front rank's distances from the middle; `facing` is -1 for a retreat.
local PHASES = {
    { action = ActionType.Walk, seconds = 2, from = 3, to = 0.7, facing = 1 },
    { action = ActionType.Atk01, seconds = 5, from = 0.7, to = 0.7, facing = 1 },
    { action = ActionType.Walk, seconds = 2, from = 0.7, to = 3, facing = -1 },
}

local Army = Class()

--- `side` is -1 for the left and 1 for the right.
function Army:Init(team, side)
    self.side = side
    self.node = SceneObject.New("Army", SceneObject.Find("Armies").node).node
    self.soldiers = {}
    for rank = 0, RANKS - 1 do
        for file = 0, FILES - 1 do
            local soldier = Soldier.New(self.node, team, 1.35)
            local behind, across = rank * 1.15 + file % 2 * 0.3, file * 1.3 + rank % 2 * 0.4 - 3.2
            soldier.node.localPosition = Vector3(side * behind, 0.1, across)
            table.insert(self.soldiers, soldier)
        end
    end
    self:Begin(1)
end

function Army:Begin(phaseNumber)
    self.phaseNumber, self.elapsed = phaseNumber, 0
    local phase = PHASES[phaseNumber]
    for _, soldier in ipairs(self.soldiers) do
        soldier:Play(phase.action, Vector3.right * (-self.side * phase.facing))
    end
end

function Army:IsFighting()
    return PHASES[self.phaseNumber].action == ActionType.Atk01
end

function Army:Update(seconds)
    local phase = PHASES[self.phaseNumber]
    self.elapsed = math.min(self.elapsed + seconds, phase.seconds)
    local distance = phase.from + (phase.to - phase.from) * self.elapsed / phase.seconds
    self.node.position = Vector3.right * (self.side * distance)
    if self.elapsed == phase.seconds then
        self:Begin(self.phaseNumber % #PHASES + 1)
    end
end

function Army:Dispose()
    for _, soldier in ipairs(self.soldiers) do
        soldier:Dispose()
    end
end

--- They share one material, so that they are still drawn in one go.
local function DimFigures()
    local renderers = SceneObject.Find("Armies"):GetComponentsInTree("SpriteRenderer")
    local moonlit = renderers[1].sharedMaterial:Copy()
    moonlit.mainColor = MOONLIGHT
    for _, renderer in ipairs(renderers) do
        renderer.sharedMaterial = moonlit
    end
end

function Battle:Init(script)
    self:Keep(CameraRig.New(script.owner, {
        near = 16,
        far = 28,
        bounds = Vector4(-14, 6, 14, -6),
        point = Vector3(0, 0, 1.4),
    }))
    local attackers = self:Keep(Army.New(Teams.Gold, -1))
    self:Keep(Army.New(Teams.Blue, 1))
    self:Keep(Boss.New(attackers))
    LuaUtils.SetAllianceFlag(SceneObject.Find("EnemyFlag"), Teams.Blue.flag)
    View.Open(self.VIEW)

    if not Battle.isDay then
        DimFigures()
    end
end

return Battle
