-- The player's language. The client starts every run in English and stores that as "Language", so
-- the choice is kept under a key of its own.

local Bus = require("core.Bus")

local Language = { names = { "English", "Chinese (Simplified)" } }

local choiceKey = "ChosenLanguage"

local function Apply(name)
    LuaUtils.PlayerPrefsSetString("Language", name)
    LuaUtils.SetSystemLanguage()
    UIManager.Instance:LanguageChange()
    Bus.Send(Bus.LanguageChanged)
end

function Language.Chosen()
    local name = LuaUtils.PlayerPrefsGetString(choiceKey)
    return name ~= "" and name or Language.names[1]
end

function Language.Choose(name)
    LuaUtils.PlayerPrefsSetString(choiceKey, name)
    if LuaUtils.HasResource(name) then
        Apply(name)
    else
        LuaUtils.Load(name)
    end
end

-- A callback of the load would take the queue's one slot away from whoever holds it.
Bus.Listen(Bus.LoadComplete, function(id)
    if id == Language.Chosen() then
        Apply(id)
    end
end)

return Language
