-- A list of functions that may change while it is being called.

local Handlers = Class()

function Handlers:Init()
    self.list = {}
end

-- Changes make a new list, so a call that is under way keeps walking the old one.
function Handlers:Add(handler)
    self:Remove(handler)
    table.insert(self.list, handler)
end

function Handlers:Remove(handler)
    local kept = {}
    for _, other in ipairs(self.list) do
        if other ~= handler then
            table.insert(kept, other)
        end
    end
    self.list = kept
end

function Handlers:Call(...)
    for _, handler in ipairs(self.list) do
        handler(...)
    end
end

return Handlers
