-- What the server has said of the player.

local Bus = require("core.Bus")

local Player = {}

local function Clear()
    Player.id, Player.name, Player.gold, Player.notice = 0, "", 0, ""
end

Clear()
Bus.Listen(Bus.LoggedOut, Clear)

return Player
