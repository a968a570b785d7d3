-- What lies over every scene: the player's resources, and the way to everything else.

local Bus = require("core.Bus")
local Castle = require("scenes.Castle")
local MainMenu = require("views.MainMenu")
local Player = require("net.Player")
local View = require("views.View")

local view = View.Define("MainView", { layer = UILayer.Default, isHome = true })

local resources = { "food", "wood", "ore", "gold" }

local function AddButton(row, entry)
    local button = PoolManager.Instance:GetPrefab(LuaUtils.GetABResource("View", "MenuButton"), row.node)
    button.name = entry.text
    button:FindChild("Icon"):GetComponent("SpriteWidget").spriteName = entry.icon
    LuaUtils.AddClick(button, function()
        if entry.view then
            View.Open(entry.view)
        else
            entry.action()
        end
    end, false)
end

function view:OnInit()
    self.record.canShowLoadLevelUpUI = true
    for row, entries in pairs(MainMenu) do
        for _, entry in ipairs(entries) do
            AddButton(self:Find(row), entry)
        end
    end
    self:Listen(Bus.PlayerLoginSucess, self.ShowPlayer)
    self:Listen(Bus.GoldCollected, self.OnGoldCollected)
end

function view:OnTexts()
    for row, entries in pairs(MainMenu) do
        for _, entry in ipairs(entries) do
            self:SetText(("%s/%s/Label"):format(row, entry.text), entry.text)
        end
    end
end

function view:OnShow()
    self:ShowPlayer()
    self:Sparkle()
end

--- Sparks around the prize button: over its plate and icon, under its caption. They go back to
--- the effect pool while the view is hidden.
function view:Sparkle()
    if self.sparkle then
        return
    end
    local button = self:Find("Screens/MenuWheels")
    self.sparkle = LuaUtils.AddParticle("Effects", "Sparkle", -1, button.node, false, true)
    self.sparkle:SetFollowWidget(button:FindChild("Icon"), 0)
end

--- A full store's worth of gold sends fifteen coins to the counter.
local GOLD_PER_STORE = 100

function view:OnGoldCollected(gained)
    UIHelper.TipTop(LuaUtils.Format("GoldCollected", { gained }), false)
    if Castle.treasury then
        local harvest = ResourceHarvestManager.Instance
        harvest:AddTarget("gold", self:Find("Resources/gold/Icon"))
        harvest:Play("gold", Castle.treasury, gained, GOLD_PER_STORE, false, false)
    end
    self:ShowPlayer()
end

function view:OnHide()
    LuaUtils.RemoveParticle(self.sparkle)
    self.sparkle = nil
end

function view:ShowPlayer()
    self:Get("Player/Amount", "Label").text = Player.name
    for _, resource in ipairs(resources) do
        LuaUtils.AddPropertyLabel(resource, self:Get(("Resources/%s/Amount"):format(resource), "Label"))
    end
end
