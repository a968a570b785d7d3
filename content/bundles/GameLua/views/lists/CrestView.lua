-- A carousel of coats of arms, turned by a drag or by a click beside the middle.

local View = require("views.View")

local view = View.Define("CrestView", { layer = UILayer.Default, isFull = true })

-- Each names a sprite, its title and, with "Motto" after it, its motto.
local CRESTS = { "CrestTower", "CrestSun", "CrestPine", "CrestWave", "CrestStar", "CrestSword", "CrestCrown" }

local function FillSlot(slot, crest)
    slot:GetComponent("SpriteWidget").spriteName = crest
end

function view:OnInit()
    self.carousel = self:Get("Carousel", "DragPanel")
    self.carousel:SetMinDepth(self:Get("", "Panel").depth + 3)
    self.carousel:Init(FillSlot, Bind(self, self.ShowChoice))
    self.carousel:SetLuaData(CRESTS)
    self:OnClick("Back", View.Back)
end

function view:OnTexts()
    self:SetText("Header/Title", "MenuCrests")
    self:SetText("Hint", "CrestHint")
    self.carousel:SetItemData(self.carousel:GetSelectIndex())
end

function view:ShowChoice(_, crest)
    self:SetText("Name", crest)
    self:SetText("Motto", crest .. "Motto")
end
