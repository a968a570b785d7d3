-- One figure of the sprite sheet "Soldier", which faces the camera.

local Soldier = Class()

Soldier.SHEET = "Soldier"

local ENDLESS = 2147483647

function Soldier:Init(parent, team, scale)
    -- The game's own sprite material tints only the greys: the tabard, the plume and the shield.
    self.animation = AnimationManager.Instance:Create(false)
    self.node = self.animation.ATransform
    self.node:SetParent(parent, false)
    self.node.rotation = Camera.main.node.rotation
    self.node.localScale = Vector3.one * scale
    self.node:GetComponent("SpriteRenderer").color = team.color
end

--- Plays `action` over and over, turned along `heading`. The sheet is loaded if it has to be.
function Soldier:Play(action, heading)
    local facing = GameUtils.GetDirection(Vector3.zero, heading, 8, true)
    self.animation:Play(Soldier.SHEET, action, math.abs(facing), facing < 0, ENDLESS, FrameType.Random, 0)
    AnimationManager.Instance:Add(self.animation)
end

function Soldier:Dispose()
    AnimationManager.Instance:Remove(self.animation)
end

return Soldier
