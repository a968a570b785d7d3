-- What the sample's views share. Define makes the global module that the client calls, and gives an
-- object on which the view writes the hooks that it needs:
--
--     local view = View.Define("ShopView", { layer = UILayer.Default })
--     function view:OnInit() self:OnClick("Back", View.Back) end
--     function view:OnTexts() self:SetText("Header/Title", "ShopTitle") end
--     function view:OnShow(...) end
--     function view:OnHide() end
--
-- The file is named after the view, and so is its template in the bundle "View".

local Bus = require("core.Bus")

local View = Class()

local closable = {}

function View.OnInit() end
function View.OnTexts() end
function View.OnShow() end
function View.OnHide() end

--- The options are `layer`, `isFull`, further `bundles` to wait for, and `isHome` for a view that the
--- back key leaves alone.
function View.Define(name, options)
    local view = View.New()
    view.name = name
    local module = {}

    function module.GetParameter()
        return {
            layer = options.layer,
            isFull = options.isFull or false,
            needResAssetBundle = options.bundles,
            prefabPackage = "View",
        }
    end

    function module.Init(node, record)
        view.node, view.record, view.listeners = node, record, {}
        view:Listen(Bus.LanguageChanged, view.OnTexts)
        view:OnInit()
    end

    function module.LanguageText()
        view:OnTexts()
    end

    function module.Show(...)
        closable[name] = not options.isHome or nil
        for cmd, listener in pairs(view.listeners) do
            Bus.Listen(cmd, listener)
        end
        view:OnShow(...)
    end

    function module.Hide()
        closable[name] = nil
        for cmd, listener in pairs(view.listeners) do
            Bus.Forget(cmd, listener)
        end
        view:OnHide()
    end

    _G[name] = module
    return view
end

function View.Open(name, ...)
    UIManager.Instance:ShowLuaNew(name, { n = select("#", ...), ... })
end

function View.Back()
    UIManager.Instance:Back()
end

function View.IsAnyClosable()
    return next(closable) ~= nil
end

function View:Close()
    UIManager.Instance:Hide(self.name)
end

function View:Find(path)
    return LuaUtils.GetChildGO(self.node, path) or error(("%s has no %s"):format(self.name, path), 2)
end

function View:Get(path, typeName)
    return self:Find(path):GetComponent(typeName)
end

function View:OnClick(path, handler)
    LuaUtils.AddClick(self:Find(path), handler, false)
end

--- Writes the language text `id`, with the values in place of {0}, {1} and so on.
function View:SetText(path, id, ...)
    self:Get(path, "Label").text = LuaUtils.Format(id, { ... })
end

--- For OnInit: while the view is shown, `method` is called on it with the message's arguments.
function View:Listen(cmd, method)
    self.listeners[cmd] = Bind(self, method)
end

return View
