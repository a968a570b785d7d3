-- Answers to the client's questions about the game.

LuaHelper = {}

-- The sample's resource bar is part of MainView, so no other screen makes room for one.
function LuaHelper.GetNotShowResView()
    return false
end
