-- The enemy commander's hit points, which fall while an army is at him. When they run out he gets
-- them all back.

local Boss = Class()

local BARS, HIT_POINTS = 5, 50000
local HIT_SECONDS, WEAKEST_HIT, STRONGEST_HIT = 0.6, 900, 3200

function Boss:Init(attackers)
    self.attackers, self.sinceHit = attackers, 0
    local layer = UIManager.Instance:GetLayer(UILayer.Scene)
    self.display = PoolManager.Instance:GetPrefab(LuaUtils.GetABResource("View", "BossBar"), layer)
    self.display:FindChild("Plate/Name"):GetComponent("Label").text = LuaUtils.GetLanguage("BossName")
    self:Revive()
end

function Boss:Revive()
    self.bar = self.display:FindChild("Plate/Bar"):AddComponent("MultiplyBloodBar")
    self.bar:InitBlood(BARS, HIT_POINTS)
end

function Boss:Update(seconds)
    self.sinceHit = self.sinceHit + seconds
    if not self.attackers:IsFighting() then
        -- The component removes itself with the last bar.
        if not IsAlive(self.bar) then
            self:Revive()
        end
    elseif self.sinceHit >= HIT_SECONDS and IsAlive(self.bar) then
        self.sinceHit = 0
        self.bar:ChangeBlood(-LuaUtils.RandomInt(WEAKEST_HIT, STRONGEST_HIT))
    end
end

function Boss:Dispose()
    self.display:Destroy()
end

return Boss
