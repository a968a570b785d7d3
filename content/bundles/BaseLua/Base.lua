-- Runs before the game's own scripts, and gives them these globals.

Class = require("Class")

--- False for nil and for a destroyed object.
IsAlive = Object.IsAlive

--- A callback that calls `method` on `object`.
function Bind(object, method)
    return function(...) return method(object, ...) end
end
