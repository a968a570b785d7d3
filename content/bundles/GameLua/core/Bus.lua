-- The scripts' end of the message bus. Whatever is sent, by the client or by a script, arrives in
-- SceneManager.TransmitGlobalMessage, which hands it to Bus.Dispatch.

local Handlers = require("core.Handlers")

local Bus = {
    -- The client's commands.
    LoadComplete = 1001,
    SetCastleWall = 1017,
    SetCastleWallHollowOut = 1018,
    NetMask = 1201,
    PlayerLoginSucess = 6101,

    -- The sample's own.
    LoggedOut = 20001,
    LanguageChanged = 20002,
    GoldCollected = 20101,
    NoticeReceived = 20102,
    BuildingTapped = 20201, -- With the building's id, kind, size, node and top, in a table.
}

local listeners = {}

function Bus.Listen(cmd, handler)
    listeners[cmd] = listeners[cmd] or Handlers.New()
    listeners[cmd]:Add(handler)
end

function Bus.Forget(cmd, handler)
    if listeners[cmd] then
        listeners[cmd]:Remove(handler)
    end
end

function Bus.Send(cmd, ...)
    LuaUtils.SendMessage(cmd, { n = select("#", ...), ... })
end

function Bus.Dispatch(cmd, ...)
    if listeners[cmd] then
        listeners[cmd]:Call(...)
    end
end

return Bus
