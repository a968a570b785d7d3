-- The boot chunk. The client runs it first, then the chunks that GameLuas names, and from then on
-- calls Update and LateUpdate every frame.

LuaMain = {}

local Bus = require("core.Bus")
local Frame = require("core.Frame")

function LuaMain.GameLuas()
    return { "Globals" }
end

LuaMain.Update = Frame.RunUpdates
LuaMain.LateUpdate = Frame.RunLateUpdates

-- The player has logged out, or the session is starting over.
function LuaMain.ClearDB()
    Bus.Send(Bus.LoggedOut)
end
