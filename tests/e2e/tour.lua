
-- The end-to-end tour, added to the end of Globals.lua by tour.sh. It says when the castle is
-- reached, and quits; with the preference "Tour" set it first walks every scene and every screen of
-- the menu.
do
    local Frame = require("core.Frame")
    local View = require("views.View")
    local menu = require("views.MainMenu")

    local CASTLE = "MC_b_d"

    local function Wait(seconds)
        while seconds > 0 do
            seconds = seconds - coroutine.yield()
        end
    end

    local function Settle()
        Wait(0.5)
        while UIManager.Instance:IsShow("ChangeSceneView") do
            coroutine.yield()
        end
        Wait(1)
    end

    local function Walk()
        while Application.sceneName ~= CASTLE or UIManager.Instance:IsShow("ChangeSceneView") do
            coroutine.yield()
        end
        print("tour: castle reached")
        if LuaUtils.PlayerPrefsGetInt("Tour") ~= 1 then
            return Application.Quit()
        end
        Wait(1)
        local scenes = { menu.Fights[1], menu.Fights[2], menu.Fights[3] }
        for index = 2, #menu.Scenes do
            scenes[#scenes + 1] = menu.Scenes[index]
        end
        scenes[#scenes + 1] = menu.Scenes[1]
        for _, button in ipairs(scenes) do
            button.action()
            Settle()
            print("tour: scene " .. Application.sceneName)
        end
        for _, button in ipairs(menu.Screens) do
            if button.view then
                View.Open(button.view)
                Wait(1.5)
                print(("tour: screen %s %s"):format(button.view, tostring(UIManager.Instance:IsShow(button.view))))
                View.Back()
                Wait(0.5)
            else
                button.action()
                Wait(1)
            end
        end
        print("tour: done")
        Application.Quit()
    end

    local walk = coroutine.create(Walk)
    Frame.updates:Add(function(seconds)
        if coroutine.status(walk) == "suspended" then
            local isOk, failure = coroutine.resume(walk, seconds)
            if not isOk then
                error(failure)
            end
        end
    end)
end
