-- A help page. The game draws no web pages itself: it shows the address and hands it to the
-- system's browser.

local View = require("views.View")

local view = View.Define("WebView", { layer = UILayer.Secondary })

function view:OnInit()
    self:OnClick("Center/Close", View.Back)
    self:OnClick("Dim", View.Back)
    self:OnClick("Center/Open", function()
        LuaUtils.OpenUrl(self.url)
        View.Back()
    end)
end

function view:OnTexts()
    self:SetText("Center/Title/Label", "WebViewTitle")
    self:SetText("Center/Open/Label", "WebViewOpen")
end

function view:OnShow(url)
    self.url = url
    self:Get("Center/Address", "Label").text = url
end
