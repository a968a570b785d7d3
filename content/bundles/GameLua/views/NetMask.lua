-- Takes all input while the client asks for it, and shows a spinner if that lasts. It must be there
-- before any bundle is, so its template is built in.

local Bus = require("core.Bus")
local Frame = require("core.Frame")

NetMask = {}

local mask, spinner, spinnerTime

local function ShowSpinnerWhenDue()
    spinner:SetActive(Time.realTime >= spinnerTime)
end

local function OnRequest(isMasked, delay)
    mask:SetActive(isMasked)
    if isMasked then
        spinnerTime = Time.realTime + delay
        ShowSpinnerWhenDue()
        Frame.updates:Add(ShowSpinnerWhenDue)
    else
        Frame.updates:Remove(ShowSpinnerWhenDue)
    end
end

function NetMask.GetParameter()
    return { layer = UILayer.NetMask, isFull = false }
end

function NetMask.Init(node)
    mask, spinner = node.owner, LuaUtils.GetChildGO(node, "Wait")
    Bus.Listen(Bus.NetMask, OnRequest)
end

-- As a shown view it would be in the way of the back action, so it switches its object itself.
function NetMask.Show()
    UIManager.Instance:Hide("NetMask")
end

function NetMask.Dispose()
    OnRequest(false)
    Bus.Forget(Bus.NetMask, OnRequest)
end
