-- The sample's scripts run on LuaJIT. The client's classes are globals too; scripts/lint-lua names
-- them from the script reference.
std = "luajit"
max_line_length = 120

globals = {
    -- The base scripts.
    "Class", "Bind", "IsAlive",
    -- Modules that the client calls by name.
    "LuaMain", "LuaSender", "LuaReceiver", "SceneManager", "LuaHelper", "MissionDatabase", "NetMask",
    "LocalNotifactionManager",
}
