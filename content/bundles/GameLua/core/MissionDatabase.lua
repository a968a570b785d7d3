-- The client reports every click here, for a tutorial to move its pointer on. The sample has none.

MissionDatabase = {}

function MissionDatabase.RefreshOpenUIHand() end
