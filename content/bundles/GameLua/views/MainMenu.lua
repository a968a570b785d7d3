-- The buttons of MainView, a line each. `text` is the id of the caption and names the button, and
-- `icon` is a sprite of the atlas "Common". A button opens its `view`, or else runs its `action`.

return {
    -- Down the left edge.
    Scenes = {
        { text = "SceneCastle", icon = "Castle", action = Bind(SceneManager.Castle, SceneManager.Go) },
        { text = "SceneMap", icon = "Map", action = Bind(SceneManager.Map, SceneManager.Go) },
        { text = "SceneMiniMap", icon = "Globe", action = Bind(SceneManager.MiniMap, SceneManager.Go) },
        { text = "SceneRealms", icon = "List", action = Bind(SceneManager.ServerList, SceneManager.Go) },
    },

    -- In the bottom left corner.
    Fights = {
        { text = "SceneWar", icon = "Flag", action = Bind(SceneManager.AllianceWar, SceneManager.Go) },
        { text = "SceneBattle", icon = "Battle", action = Bind(true, SceneManager.GoToBattle) },
        { text = "SceneNight", icon = "Moon", action = Bind(false, SceneManager.GoToBattle) },
    },

    -- Along the bottom.
    Screens = {
        { text = "MenuCollect", icon = "Gold", action = LuaSender.Collect },
        { text = "MenuRank", icon = "Star", view = "RankView" },
        { text = "MenuMail", icon = "Mail", view = "MailView" },
        { text = "MenuNews", icon = "Book", view = "NewsView" },
        { text = "MenuCrests", icon = "Shield", view = "CrestView" },
        { text = "MenuWheels", icon = "Gift", view = "WheelView" },
        { text = "MenuSettings", icon = "Settings", view = "SettingsView" },
    },
}
