-- Work to be done every frame: Frame.updates:Add(handler). A handler gets the frame's seconds.

local Handlers = require("core.Handlers")

local Frame = { updates = Handlers.New(), lateUpdates = Handlers.New() }

function Frame.RunUpdates()
    Frame.updates:Call(Time.deltaTime)
end

function Frame.RunLateUpdates()
    Frame.lateUpdates:Call(Time.deltaTime)
end

return Frame
