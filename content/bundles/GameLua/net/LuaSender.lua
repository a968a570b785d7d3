-- Requests to the game server. Their answers arrive in LuaReceiver.

local game = require("game_pb")

LuaSender = {}

local function Send(id, message, fields)
    LuaProto.data = message.Encode(fields or {})
    LuaProto.Send(id)
end

-- The client calls this once the server has accepted the account.
function LuaSender.LoginRequest()
    Send(game.MessageId.LOGIN, game.LoginRequest)
end

function LuaSender.Collect()
    Send(game.MessageId.COLLECT, game.CollectRequest)
end
