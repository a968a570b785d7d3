-- The client calls these modules by name, so they must be there from the start.

require("core.SceneManager")
require("core.LuaHelper")
require("net.LuaSender")
require("net.LuaReceiver")
