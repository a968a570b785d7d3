#include "binding/engine/bindings.h"

namespace tarnwick {

void BindEngine(Binder& binder) {
    BindValueTypes(binder);
}

} // namespace tarnwick
