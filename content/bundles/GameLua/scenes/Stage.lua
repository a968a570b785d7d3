-- The base of a scene's script. One is made when its scene has loaded, is updated every frame, and
-- is disposed of when the scene is left. Its objects go with the scene.

local Bus = require("core.Bus")

local Stage = Class()

--- Writes a name over a point of the scene, in place of the last one. No text takes it away.
function Stage.Caption(text, point)
    Bus.Send(Bus.SceneCaption, text, point)
end

--- Takes on something that has an Update and a Dispose of its own.
function Stage:Keep(actor)
    self.actors = self.actors or {}
    table.insert(self.actors, actor)
    return actor
end

function Stage:Update(seconds)
    for _, actor in ipairs(self.actors) do
        actor:Update(seconds)
    end
end

function Stage:Dispose()
    Stage.Caption(nil)
    for _, actor in ipairs(self.actors) do
        actor:Dispose()
    end
end

return Stage
