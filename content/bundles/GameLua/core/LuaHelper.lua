-- Answers to the client's questions about the game.

local Player = require("net.Player")

LuaHelper = {}

-- The sample's server counts only gold.
local stores = { food = 12500, wood = 8400, ore = 960 }

function LuaHelper.GetPlayerResource(resource)
    return resource == "gold" and Player.gold or stores[resource] or 0
end

-- The sample's resource bar is part of MainView, so no other screen makes room for one.
function LuaHelper.GetNotShowResView()
    return false
end

function LuaHelper.IsDayOrNight()
    return require("scenes.Battle").isDay
end
