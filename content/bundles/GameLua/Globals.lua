-- The client calls these modules by name, so they must be there from the start.

require("core.SceneManager")
require("core.LuaHelper")
require("net.LuaSender")
require("net.LuaReceiver")
require("core.MissionDatabase")
require("views.BackKey")
require("core.Reminders")
require("views.WebView")

local Language = require("core.Language")
Language.Choose(Language.Chosen())
UIManager.Instance:InitMask()
