-- Defines a view that frames a scene: a title, a hint, and the way back.

local Frame = require("core.Frame")
local View = require("views.View")

local function GoBack()
    local previous = LuaDBHelper.GetPrevStateScene()
    SceneManager.Go(previous == SceneManager.Map and previous or SceneManager.Castle)
end

local function WatchBackKey()
    if Input.WasKeyPressed(Key.Escape) and not View.IsAnyClosable() then
        GoBack()
    end
end

--- `textId` names the title, and with "Hint" after it the hint.
return function(name, textId)
    local view = View.Define(name, { layer = UILayer.Default, isHome = true })

    function view:OnInit()
        self:OnClick("Back", GoBack)
    end

    function view:OnTexts()
        self:SetText("Header/Title", textId)
        self:SetText("Header/Hint", textId .. "Hint")
    end

    function view.OnShow()
        Frame.updates:Add(WatchBackKey)
    end

    function view.OnHide()
        Frame.updates:Remove(WatchBackKey)
    end
end
