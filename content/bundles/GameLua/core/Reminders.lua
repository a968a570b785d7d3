-- What the device reminds the player of while the game is in the background. The client asks for
-- the reminders each time the game is paused, and takes them back when it resumes.

local Player = require("net.Player")

--- Seconds until the treasury is full again after a collection.
local TREASURY_REFILL = 600

LocalNotifactionManager = {}

function LocalNotifactionManager.CreateLocalNotifaction()
    if Player.name == "" then
        return
    end
    LuaUtils.AddLocalNotification(
        LuaUtils.GetLanguage("ReminderTreasuryTitle"),
        LuaUtils.Format("ReminderTreasuryBody", { Player.name }),
        TREASURY_REFILL,
        "treasury"
    )
end

return LocalNotifactionManager
