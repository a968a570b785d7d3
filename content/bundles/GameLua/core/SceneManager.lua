-- Where the client hands over bus messages and scenes.

local Bus = require("core.Bus")

SceneManager = {}

SceneManager.TransmitGlobalMessage = Bus.Dispatch
