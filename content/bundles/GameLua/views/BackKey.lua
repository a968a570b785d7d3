-- Escape is the back action.

local Frame = require("core.Frame")
local View = require("views.View")

-- The player must answer these, or wait for them.
local modalViews = {
    "ChangeSceneView",
    "ConnectWaitView",
    "SystemTipsView",
    "UI_Reatart",
    "UpdateAnnouncementView",
}

local function MayGoBack()
    for _, name in ipairs(modalViews) do
        if UIManager.Instance:IsShow(name) then
            return false
        end
    end
    return View.IsAnyClosable()
end

Frame.updates:Add(function()
    if Input.WasKeyPressed(Key.Escape) and MayGoBack() then
        View.Back()
    end
end)
