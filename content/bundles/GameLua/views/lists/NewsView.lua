-- Pages that go round for ever: by a drag, by the arrows, or by themselves.

local View = require("views.View")

local view = View.Define("NewsView", { layer = UILayer.Default, isFull = true })

-- Each names a picture, its headline and, with "Body" after it, its text.
local PAGES = { "NewsHarvest", "NewsFleet", "NewsWatch", "NewsPass" }
local PAGE_WIDTH = 1440

local function FillSlot(slot, index)
    local page = PAGES[index + 1]
    if page then
        LuaUtils.GetComponent(slot, "Picture", "TextureWidget").mainTexture = LuaUtils.GetABResource("View", page)
        LuaUtils.GetComponent(slot, "Headline", "Label").text = LuaUtils.GetLanguage(page)
        LuaUtils.GetComponent(slot, "Body", "Label").text = LuaUtils.GetLanguage(page .. "Body")
    end
end

function view:OnInit()
    local pager = self:Get("Pager", "DragPage")
    self.pager = pager
    pager:SetDataLua(DragPageEntity.Create(nil, Bind(self, self.MarkPage), FillSlot), #PAGES, PAGE_WIDTH, true, true)

    self:OnClick("Back", View.Back)
    self:OnClick("Previous", function() pager:SetPageTween(false) end)
    self:OnClick("Next", function() pager:SetPageTween(true) end)
end

function view:OnTexts()
    self:SetText("Header/Title", "MenuNews")
    self.pager:RefreshData()
end

function view:OnShow()
    self.pager:SetPage(0)
end

-- A pager listens to every drag and keeps its timer until it is cleared, hidden or not.
function view:OnHide()
    self.pager:Clear()
end

function view:MarkPage()
    for number, dot in ipairs(self:Find("Dots").node:Children()) do
        dot:GetComponent("SpriteWidget").alpha = number == self.pager.CurrentPage + 1 and 1 or 0.25
    end
end
