#pragma once

namespace tarnwick {

class Binder;

// The members of `LuaUtils` that belong to no one folder. Those that only forward to a service are
// bound beside that service.
void BindTextFacade(Binder& binder);
void BindObjectFacade(Binder& binder);
void BindWidgetFacade(Binder& binder);
void BindInputFacade(Binder& binder);

/// `LuaDBHelper`: the server's clock, the scene state and a few values of the session.
void BindDatabaseFacade(Binder& binder);

} // namespace tarnwick
