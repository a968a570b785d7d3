-- Pages that go round for ever: by a drag, by the arrows, or by themselves.

local Bus = require("core.Bus")
local View = require("views.View")

local view = View.Define("NewsView", { layer = UILayer.Default, isFull = true })

-- Each names a picture, its headline and, with "Body" after it, its text.
local PAGES = { "NewsHarvest", "NewsFleet", "NewsWatch", "NewsPass" }
local PAGE_WIDTH = 1440

-- The newest page's picture is not shipped: the content server keeps it until someone looks.
local LATER_BUNDLE = "NewsLater"
local LATER_PAGES = { NewsPass = true }

local function Picture(page)
    if not LATER_PAGES[page] then
        return LuaUtils.GetABResource("View", page)
    end
    if not LuaUtils.HasResource(LATER_BUNDLE) then
        LuaUtils.Load(LATER_BUNDLE)
    end
    return LuaUtils.GetABResource(LATER_BUNDLE, page)
end

local function FillSlot(slot, index)
    local page = PAGES[index + 1]
    if page then
        LuaUtils.GetComponent(slot, "Picture", "TextureWidget").mainTexture = Picture(page)
        LuaUtils.GetComponent(slot, "Headline", "Label").text = LuaUtils.GetLanguage(page)
        LuaUtils.GetComponent(slot, "Body", "Label").text = LuaUtils.GetLanguage(page .. "Body")
    end
end

function view:OnInit()
    local pager = self:Get("Pager", "DragPage")
    self.pager = pager
    pager:SetDataLua(DragPageEntity.Create(nil, Bind(self, self.MarkPage), FillSlot), #PAGES, PAGE_WIDTH, true, true)
    self:Listen(Bus.LoadComplete, self.OnLoaded)

    self:OnClick("Back", View.Back)
    self:OnClick("Previous", function() pager:SetPageTween(false) end)
    self:OnClick("Next", function() pager:SetPageTween(true) end)
end

function view:OnTexts()
    self:SetText("Header/Title", "MenuNews")
    self.pager:RefreshData()
end

function view:OnShow()
    self.hasAskedAgain = false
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

-- The first load of a bundle from the server only stores it, and the second opens it. A callback
-- would take the queue's one slot away from whoever holds it.
function view:OnLoaded(id)
    if id ~= LATER_BUNDLE then
        return
    end
    if LuaUtils.HasResource(LATER_BUNDLE) then
        self.pager:RefreshData()
    elseif not self.hasAskedAgain then
        self.hasAskedAgain = true
        LuaUtils.Load(LATER_BUNDLE)
    end
end
