-- The lie of the land, worked out from a cell's coordinates, so that none of it has to be stored.

local Teams = require("scenes.Teams")

HexUtils.SetSize(1)

local Terrain = {
    home = { x = 640, y = 1280 },
}

Terrain.forts = {
    { x = 640, y = 1280, team = Teams.Gold },
    { x = 649, y = 1275, team = Teams.Blue },
    { x = 631, y = 1277, team = Teams.Red },
    { x = 646, y = 1284, team = Teams.Gold },
}

local SEA_LEVEL = 0.5

--- From 0 to 1, and always the same for the same whole numbers.
local function Hash(x, y)
    local n = bit.tobit(x * 374761 + y * 668265 + 11)
    for _ = 1, 2 do
        n = bit.tobit(bit.bxor(n, bit.rshift(n, 13)) * 1274123)
    end
    return bit.band(bit.bxor(n, bit.rshift(n, 16)), 0xffff) / 0xffff
end

local function Blend(a, b, t)
    return a + (b - a) * t * t * (3 - 2 * t)
end

--- Gentle hills from 0 to 1, about `size` cells across.
local function Noise(x, y, size)
    local column, across = math.modf(x / size + 100)
    local row, down = math.modf(y / size + 100)
    local upper = Blend(Hash(column, row), Hash(column + 1, row), across)
    local lower = Blend(Hash(column, row + 1), Hash(column + 1, row + 1), across)
    return Blend(upper, lower, down)
end

--- The shape of the continent, from 0 in the deep to 1 on the peaks.
function Terrain.Height(x, y)
    local east, south = x / MapUtils.MaxPosX * 2 - 1, y / MapUtils.MaxPosY * 2 - 1
    local inland = 1 - math.min(1, math.abs(east) ^ 3 + math.abs(south) ^ 3) ^ 1.5
    local relief = Noise(x, y, 270) * 0.58 + Noise(x, y, 110) * 0.28 + Noise(x, y, 45) * 0.14
    return inland * (0.3 + relief * 0.68)
end

--- Whether a cell lies on the open ground between the home fort and another.
local function IsOnRoad(x, y)
    local home = Terrain.home
    for _, fort in ipairs(Terrain.forts) do
        if MapUtils.IsLineIntersectRect(home.x, home.y, fort.x, fort.y, x - 1, y + 1, x + 1, y - 1) then
            return true
        end
    end
    return false
end

--- The name of the cell's model in the bundle "WorldMap", or "Water".
function Terrain.KindAt(x, y)
    for _, fort in ipairs(Terrain.forts) do
        if fort.x == x and fort.y == y then
            return "Fort"
        end
    end
    local plain = x % 2 == 0 and "Grass" or "Meadow"
    if IsOnRoad(x, y) then
        return plain
    end

    local level = Terrain.Height(x, y) - SEA_LEVEL
    local ground = math.min(level * 30, 0) + Noise(x, y, 5)
    local chance = Hash(x, y)
    if ground < 0.3 then
        return ground < 0.24 and "Water" or "Sand"
    elseif ground + level * 0.5 > 0.8 then
        return chance < 0.6 and "Mountain" or "Hill"
    elseif Noise(y, x, 4) > 0.6 then
        return "Forest"
    end
    return chance < 0.04 and "Village" or chance < 0.12 and "Field" or chance < 0.26 and "Grove" or plain
end

return Terrain
