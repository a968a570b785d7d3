--- Classes that are used as the native ones are:
---
---     local Archer = Class(Unit)
---     function Archer:Init(name, range)
---         Unit.Init(self, name)
---         self.range = range
---     end
---     local archer = Archer.New("Wren", 4)
return function(base)
    local class = setmetatable({}, { __index = base })
    class.__index = class

    function class.New(...)
        local instance = setmetatable({}, class)
        if instance.Init then instance:Init(...) end
        return instance
    end

    return class
end
