-- Both prize wheels: one that spins, and one whose light runs round. A real game would have its
-- server draw the prize, and only show it here.

local View = require("views.View")

local view = View.Define("WheelView", { layer = UILayer.Default, isFull = true })

local GOODS = { "Gold", "Food", "Wood", "Ore" }
local AMOUNTS = { 50, 200, 100 }

local DISC_PRIZES, DISC_RADIUS = 8, 205
local BOARD_SIDE, BOARD_CELL = 4, 160
local BOARD_PRIZES = 4 * (BOARD_SIDE - 1)

--- Frames that a won prize takes to fly to the result.
local FLIGHT_STEPS = 30

--- The frame of a won prize's card, from 1 to 5.
local PRIZE_QUALITY = 2

local function PrizeAt(number)
    return GOODS[(number - 1) % #GOODS + 1], AMOUNTS[(number - 1) % #AMOUNTS + 1]
end

--- Counterclockwise from the pointer, which is how far the disc must turn to bring it there.
local function DiscAngle(number)
    return (number - 1) * 360 / DISC_PRIZES
end

--- Clockwise round the edge, from the top left.
local function BoardPlace(number)
    local half, steps = (BOARD_SIDE - 1) / 2, BOARD_SIDE - 1
    local x, y = (number - 1) % steps - half, half
    for _ = 1, math.floor((number - 1) / steps) do
        x, y = y, -x
    end
    return Vector3(x, y, 0) * BOARD_CELL
end

local function AddPrize(parent, number)
    local prize = PoolManager.Instance:GetPrefab(LuaUtils.GetABResource("View", "Prize"), parent.node)
    local good, amount = PrizeAt(number)
    prize:FindChild("Icon"):GetComponent("SpriteWidget").spriteName = good
    prize:FindChild("Amount"):GetComponent("Label").text = amount
    return prize
end

function view:OnInit()
    for number = 1, DISC_PRIZES do
        local prize, angle = AddPrize(self:Find("Spinner/Disc"), number), DiscAngle(number)
        prize:GetComponent("SpriteWidget").enabled = false
        prize.node.localEulerAngles = Vector3(0, 0, angle)
        prize.node.localPosition = prize.node.localRotation * Vector3(0, DISC_RADIUS, 0)
    end
    for number = 1, BOARD_PRIZES do
        AddPrize(self:Find("Board"), number).node.localPosition = BoardPlace(number)
    end
    self:MoveLight(1)

    self:OnClick("Back", View.Back)
    self:OnClick("Spinner/Start", Bind(self, self.SpinDisc))
    self:OnClick("Board/Start", Bind(self, self.RunLight))
end

function view:OnTexts()
    self:SetText("Header/Title", "MenuWheels")
    self:SetText("Spinner/Start/Label", "WheelSpin")
    self:SetText("Board/Start/Label", "WheelDraw")
    self:Get("Result", "Label").text = ""
end

--- Takes the wheel's button away until the function that it gives is called, at the stop.
function view:Begin(wheel, number)
    local button = self:Find(wheel .. "/Start")
    button:SetActive(false)
    self:Get("Result", "Label").text = ""
    return function()
        self:FlyPrize(wheel, number)
        button:SetActive(true)
    end
end

--- A copy of the prize flies along a curve from where it was won to the result line.
function view:FlyPrize(wheel, number)
    local flights = FlyEffectManager.Instance
    flights:RegData(FlyEffectType.PrayProperty, self:Find("Result").node, "")
    local copy = AddPrize(self:Find(wheel), number)
    copy.node.position = wheel == "Board" and self:Find("Board/Light").node.position
        or self:Find("Spinner/Disc").node.position
    flights:PlayTF(FlyEffectType.PrayProperty, copy.node, function()
        PoolManager.Instance:PoolGo(copy)
        local good, amount = PrizeAt(number)
        self:SetText("Result", "WheelWon" .. good, amount)
        -- Then its card goes into the bag, behind the back button.
        ItemHarvestManager.Instance:Play(self:Find("Back").node, self:Find("Result").node, PRIZE_QUALITY,
            good, nil, amount, "CommonNew", "PrizeCard")
    end, FLIGHT_STEPS)
end

function view:SpinDisc()
    local number, dial = LuaUtils.RandomInt(1, DISC_PRIZES), DialEffect.GetDialEffect(self:Find("Spinner/Disc"))
    dial:Reset()
    dial:SetDialAngle(DiscAngle(number), self:Begin("Spinner", number))
end

function view:RunLight()
    local number, dial = LuaUtils.RandomInt(1, BOARD_PRIZES), DialNewEffect.GetDialEffect(self:Find("Board"))
    dial:SetInitData(BOARD_PRIZES, number, Bind(self, self.MoveLight), self:Begin("Board", number))
end

function view:MoveLight(number)
    self:Find("Board/Light").node.localPosition = BoardPlace(number)
end
