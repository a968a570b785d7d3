-- The buttons of MainView, a line each. `text` is the id of the caption and names the button, and
-- `icon` is a sprite of the atlas "Common". A button opens its `view`, or else runs its `action`.

return {
    -- Down the left edge.
    Scenes = {
    },

    -- Along the bottom.
    Screens = {
        { text = "MenuCollect", icon = "Gold", action = LuaSender.Collect },
        { text = "MenuSettings", icon = "Settings", view = "SettingsView" },
    },
}
