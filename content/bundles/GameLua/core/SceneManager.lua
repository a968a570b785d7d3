-- Where the client hands over bus messages and scenes.

local Battle = require("scenes.Battle")
local Bus = require("core.Bus")
local Castle = require("scenes.Castle")
local Frame = require("core.Frame")

SceneManager = {
    -- The client's scene states.
    Castle = 2,
    Map = 3,
    MiniMap = 4,
    ServerList = 5,
    Battle = 6,
    AllianceWar = 7,

    -- The script of the scene that is shown; see scenes/Stage.lua.
    stage = nil,
}

SceneManager.TransmitGlobalMessage = Bus.Dispatch

-- The client announces neither the start nor the end of these scenes, so they are noticed by name.
local UNANNOUNCED = {
    MiniMap = require("scenes.MiniMap"),
    ServerList = require("scenes.ServerList"),
    AllianceWar = require("scenes.AllianceWar"),
}

-- The scene that the stage belongs to: its name, and an object of it, since a change back to the
-- scene that is being left loads one of the same name.
local sceneName = nil
local sceneMain = nil

local function IsSceneReplaced()
    return Application.sceneName ~= sceneName or (sceneMain ~= nil and not IsAlive(sceneMain))
end

local function Leave()
    local stage = SceneManager.stage
    SceneManager.stage = nil
    if stage then
        stage:Dispose()
    end
end

local function Enter(class, script)
    Leave()
    sceneName = Application.sceneName
    sceneMain = SceneObject.Find("Main")
    SceneManager.stage = class and class.New(script)
end

--- Changes the scene state, unless a change is under way.
function SceneManager.Go(state)
    if not UIManager.Instance:IsShow("ChangeSceneView") then
        LuaDBHelper.SetSceneState(state)
    end
end

function SceneManager.GoToBattle(isDay)
    Battle.isDay = isDay
    SceneManager.Go(SceneManager.Battle)
end

function SceneManager.GatherCastleNeedRes()
    return Castle.BUNDLES
end

function SceneManager.GatherBattleNeedRes()
    return Battle.BUNDLES
end

--- Until the map's own stage has started, another may still be up: one whose start raised leaves the
--- last stage in place for a frame.
function SceneManager.MapSceneLateUpdate(script)
    local stage = SceneManager.stage
    if stage and stage.FollowCamera then
        stage:FollowCamera(script)
    end
end

SceneManager.EnterCastleScene = Bind(Castle, Enter)
SceneManager.EnterMapScene = Bind(require("scenes.WorldMap"), Enter)
SceneManager.EnterBattleNewScene = Bind(Battle, Enter)
SceneManager.ExitCastleScene = Leave
SceneManager.ExitMapScene = Leave
SceneManager.ExitBattleNewScene = Leave

Frame.updates:Add(function(seconds)
    if IsSceneReplaced() then
        Enter(UNANNOUNCED[Application.sceneName])
    end
    if SceneManager.stage then
        SceneManager.stage:Update(seconds)
    end
end)
