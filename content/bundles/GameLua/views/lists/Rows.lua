-- Defines the global module that a list calls for its rows, and gives a class with one instance for
-- each row object. The row's template has the same name, which is also its "luaName".
--
--     local Row = Rows.Define("ShopRow")
--     function Row:OnInit() ... end         once for each object
--     function Row:OnData(offer) ... end    whenever it is given a row

local Rows = {}

local Row = Class()

function Row.OnInit() end

function Row:Get(path, typeName)
    return LuaUtils.GetComponent(self.node, path, typeName)
end

function Rows.Define(name)
    local class, instances = Class(Row), {}

    _G[name] = {
        Init = function(id, node, list)
            local row = class.New()
            row.node, row.list = node, list
            instances[id] = row
            row:OnInit()
        end,

        SetData = function(id, record)
            local row = instances[id]
            row.record = record
            row:OnData(record.data)
        end,
    }

    --- Makes `list` ready for rows of this kind.
    function class.Attach(list)
        list:SetParent(list.owner)
        list:AddPrefab(name, LuaUtils.GetABResource("View", name))
    end

    return class
end

return Rows
