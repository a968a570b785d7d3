-- Mail with emoji and links to the map. A swipe to the left uncovers "Delete".

local Language = require("core.Language")
local Rows = require("views.lists.Rows")
local View = require("views.View")
local WorldMap = require("scenes.WorldMap")

local view = View.Define("MailView", {
    layer = UILayer.Default,
    isFull = true,
    bundles = { "EmailExpression" },
})
local Row = Rows.Define("MailRow")

local ROW_WIDTH, ROW_HEIGHT, SLIDE = 1600, 216, 250

-- Each names two texts, with "From" and "Body" after it.
local MAILS = { "MailScout", "MailHarvest", "MailAlly", "MailTaunt", "MailFair", "MailMason" }

DragItem.SetType(DragItemType.Information)

function Row:OnInit()
    self.node:GetComponent("DragItem")
        :Init(DragItemType.Information, SLIDE, self.list, self.node.owner, Bind(self, self.FollowLink))
    LuaUtils.AddClick(self.node:Find("Delete").owner, Bind(self, self.Delete), false)
    LuaUtils.AddClick(self.node:Find("Item/Actions/Translate").owner, Bind(self, self.Translate), false)
end

-- Into the other language of the two that the sample has.
local TRANSLATE_TO = { English = "zh-CN", ["Chinese (Simplified)"] = "en" }

function Row:Translate()
    local body = self:Get("Item/Body", "Label")
    local asked = self.record
    GoogleTranslate.GetInstance():TranslateLanguage("", TRANSLATE_TO[Language.Chosen()],
        LuaUtils.GetLanguage(asked.data .. "Body"), function(error, message, result)
            -- A pooled row may show another mail by the time the answer comes.
            if self.record ~= asked then
                return
            end
            if result then
                body.text = LuaUtils.CheckUrl(result)
            else
                UIHelper.Tip(LuaUtils.Format("MailTranslateFailed", { error or "", message or "" }), false)
            end
        end, "")
end

function Row:OnData(mail)
    self:Get("Item/From", "Label").text = LuaUtils.GetLanguage(mail .. "From")
    self:Get("Item/Body", "Label").text = LuaUtils.CheckUrl(LuaUtils.GetLanguage(mail .. "Body"))
    self:Get("Delete/Label", "Label").text = LuaUtils.GetLanguage("MailDelete")
    self:Get("Item/Actions/Translate/Label", "Label").text = LuaUtils.GetLanguage("MailTranslate")
end

function Row:FollowLink()
    local link = LuaUtils.GetUrlData(self:Get("Item/Body", "Label")) or ""
    local x, y = link:match("^jumpUrl:(%d+),(%d+)$")
    if x then
        View.Back()
        WorldMap.JumpTo(tonumber(x), tonumber(y))
    end
end

-- A pooled row may outlive the list that made it, so it asks the view for the present one.
function Row:Delete()
    view.list:Remove(view.list:GetIndex(self.record))
    view.list:RestrictWithinBounds(false, false, true)
end

function view:OnInit()
    self.list = self:Get("List", "ScrollController")
    Row.Attach(self.list)
    self:OnClick("Back", View.Back)
end

function view:OnTexts()
    self:SetText("Header/Title", "MenuMail")
    self:SetText("Hint", "MailHint")
end

-- The sample's server has no mail, so what was deleted is back the next time.
function view:OnShow()
    local records = {}
    for i, mail in ipairs(MAILS) do
        records[i] = ScrollData.Create("MailRow", ROW_WIDTH, ROW_HEIGHT, mail, 0)
    end
    self.list:SetDataLua(records, true)
end

function view:OnHide()
    self.list:Clear()
end
