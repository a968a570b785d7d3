-- What the game server says. The client calls Handler with the id of every message, its own among
-- them, while LuaProto.data holds the body.

local Bus = require("core.Bus")
local Player = require("net.Player")
local game = require("game_pb")

LuaReceiver = {}

local handlers = {}

handlers[game.MessageId.LOGIN] = function(body)
    local response = game.LoginResponse.Decode(body)
    Player.id, Player.name, Player.gold = response.playerId, response.name, response.gold
    print(("Logged in as %s"):format(Player.name))
    Bus.Send(Bus.PlayerLoginSucess)
end

handlers[game.MessageId.COLLECT] = function(body)
    local response = game.CollectResponse.Decode(body)
    Player.gold = response.gold
    Bus.Send(Bus.GoldCollected, response.gained)
end

handlers[game.MessageId.NOTICE] = function(body)
    Player.notice = game.Notice.Decode(body).text
    Bus.Send(Bus.NoticeReceived, Player.notice)
end

function LuaReceiver.Handler(id)
    if handlers[id] then
        handlers[id](LuaProto.data)
    end
end
