-- A company that walks back and forth between two points, along a line in its team's colour.

local Soldier = require("scenes.Soldier")

local March = Class()

local SPEED = 0.7
local FIGURE_SCALE = 0.8
local GATE_DISTANCE = 1.1 -- It turns in front of a fort, not inside it.
local LIFT = Vector3(0, 0.1, 0)
local FORMATION = { Vector3(0, 0, -0.25), Vector3(-0.38, 0, 0.15), Vector3(0.38, 0, 0.2) }

--- `progress` is the share of the way that is already behind it.
function March:Init(team, from, to, progress)
    local gate = (to - from).normalized * GATE_DISTANCE
    self.from, self.to, self.progress = from + gate + LIFT, to - gate + LIFT, progress

    local route = SceneObject.Instantiate(LuaUtils.GetABResource("WorldMap", "Route"), SceneObject.Find("Routes").node)
    local line = route:GetComponent("LineRenderer")
    line.points, line.startColor, line.endColor = { from + LIFT, to + LIFT }, team.color, team.color

    self.node = SceneObject.New("March", SceneObject.Find("Armies").node).node
    self.soldiers = {}
    for i, place in ipairs(FORMATION) do
        self.soldiers[i] = Soldier.New(self.node, team, FIGURE_SCALE)
        self.soldiers[i].node.localPosition = place
    end
    self:SetOut()
end

function March:SetOut()
    for _, soldier in ipairs(self.soldiers) do
        soldier:Play(ActionType.Walk, self.to - self.from)
    end
end

function March:Update(seconds)
    self.progress = self.progress + seconds * SPEED / Vector3.Distance(self.from, self.to)
    if self.progress >= 1 then
        self.from, self.to, self.progress = self.to, self.from, 0
        self:SetOut()
    end
    self.node.position = Vector3.Lerp(self.from, self.to, self.progress)
end

function March:Dispose()
    for _, soldier in ipairs(self.soldiers) do
        soldier:Dispose()
    end
end

return March
