/*
 * Registers everything scripts can reach by running each module's bind function on one binder. The
 * engine and the widgets come first, then the client's own folders, and the facades last.
 */
#include "client/scripting/facade/bindings.h"

#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "binding/widgets/bindings.h"
#include "client/core/bindings.h"
#include "client/fx/bindings.h"
#include "client/net/bindings.h"
#include "client/platform/bindings.h"
#include "client/resources/bindings.h"
#include "client/scene/bindings.h"
#include "client/scripting/facade/lua_utils.h"
#include "client/ui/bindings.h"
#include "client/ui/lists/bindings.h"
#include "client/ui/meters/bindings.h"
#include "client/ui/pagers/bindings.h"

namespace tarnwick {

void BindEverything(Binder& binder) {
    BindEngine(binder);
    BindWidgets(binder);
    BindCore(binder);
    BindResources(binder);
    BindNet(binder);
    BindPlatform(binder);
    BindUI(binder);
    BindLists(binder);
    BindPagers(binder);
    BindMeters(binder);
    BindFx(binder);
    BindScenes(binder);

    // These facades are split by subject, but those for texts, objects, widgets and input all add
    // to the one `LuaUtils` table, so a function name has to be unique across them.
    BindTextFacade(binder);
    BindObjectFacade(binder);
    BindWidgetFacade(binder);
    BindInputFacade(binder);
    BindDatabaseFacade(binder);
}

} // namespace tarnwick
