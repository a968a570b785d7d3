-- Ten thousand lords in a list that has objects only for the few in view.

local Player = require("net.Player")
local Rows = require("views.lists.Rows")
local View = require("views.View")

local view = View.Define("RankView", { layer = UILayer.Default, isFull = true })
local Row = Rows.Define("RankRow")

local LORD_COUNT, OWN_RANK = 10000, 4217
local ROW_WIDTH, ROW_HEIGHT = 1500, 112

local MEDALS = { Color(0.95, 0.74, 0.22), Color(0.76, 0.79, 0.82), Color(0.82, 0.55, 0.33) }
local OWN_TINT = Color(1, 0.87, 0.55)

local NAME_STARTS = { "Ald", "Bren", "Cor", "Dun", "Ed", "Fen", "Gar", "Hal", "Is", "Mor", "Os" }
local NAME_ENDS = { "ric", "wyn", "mund", "stan", "a", "bert", "eth" }

local function NameAt(rank)
    return NAME_STARTS[rank * 5 % #NAME_STARTS + 1] .. NAME_ENDS[rank % #NAME_ENDS + 1]
end

local function MightAt(rank)
    return GameUtils.GetMoneyNum(9e6 / rank ^ 0.6)
end

function Row:OnData(rank)
    local isOwn, medal = rank == OWN_RANK, self:Get("Card/Medal", "SpriteWidget")
    medal.enabled = MEDALS[rank] ~= nil
    medal.color = MEDALS[rank] or Color.white
    self:Get("Card", "SpriteWidget").color = isOwn and OWN_TINT or Color.white
    self:Get("Card/Rank", "Label").text = rank
    self:Get("Card/Name", "Label").text = isOwn and Player.name or NameAt(rank)
    self:Get("Card/Power", "Label").text = LuaUtils.Format("RankPower", { MightAt(rank) })
end

function view:OnInit()
    local list = self:Get("List", "ScrollController")
    self.list = list
    Row.Attach(list)
    list.MoveCallBack = Bind(self, self.ShowRange)

    local records = {}
    for rank = 1, LORD_COUNT do
        records[rank] = ScrollData.Create("RankRow", ROW_WIDTH, ROW_HEIGHT, rank, 0)
    end
    list:SetDataLua(records, true)

    self:OnClick("Back", View.Back)
    self:OnClick("Footer/Top", function() list:MoveTo(records[1]) end)
    self:OnClick("Footer/Own", function() list:MoveToCenter(records[OWN_RANK]) end)
end

function view:OnTexts()
    self:SetText("Header/Title", "MenuRank")
    self:SetText("Footer/Top/Label", "RankTop")
    self:SetText("Footer/Own/Label", "RankOwn")
    self.list:Refresh()
end

function view:ShowRange()
    local list = self.list
    self:SetText("Footer/Range", "RankRange", list.FirstIndex + 1, list.LastIndex + 1, list.Length)
end
