-- Language, music and sound, over a blurred picture of what lies behind.

local Language = require("core.Language")
local View = require("views.View")

local view = View.Define("SettingsView", { layer = UILayer.Secondary })

-- The client reads the preferences of these names when it starts.
local switches = { Music = LuaUtils.IsMusic, Sound = LuaUtils.IsSound }

--- Sets a toggle, and from then on calls `handler` with each new value.
function view:Watch(path, value, handler)
    local toggle = self:Get(path, "Toggle")
    toggle.value = value
    toggle:SetOnChange(function() handler(toggle.value) end)
end

function view:OnInit()
    self:OnClick("Center/Close", View.Back)
    self:OnClick("Dim", View.Back)
    self:OnClick("Center/Sound/Help", function()
        View.Back()
        LuaDBHelper.HelperCenter("")
    end)

    for _, name in ipairs(Language.names) do
        self:Watch("Center/Language/" .. name, name == Language.Chosen(), function(isOn)
            if isOn then
                Language.Choose(name)
            end
        end)
    end
    for key, apply in pairs(switches) do
        self:Watch(("Center/%s/Switch"):format(key), LuaUtils.PlayerPrefsGetInt(key) == 1, function(isOn)
            LuaUtils.PlayerPrefsSetInt(key, isOn and 1 or 0)
            apply(isOn)
        end)
    end
end

function view:OnTexts()
    self:SetText("Center/Title/Label", "MenuSettings")
    for _, row in ipairs({ "Language", "Music", "Sound" }) do
        self:SetText(("Center/%s/Caption"):format(row), "Settings" .. row)
    end
    self:SetText("Center/Sound/Help/Label", "SettingsHelp")
end

function view:OnShow()
    self.record:CreateBlurBackground(self:Get("Blur", "TextureWidget"))
end
