#pragma once

namespace tarnwick {

class Binder;

void BindGeometry(Binder& binder);

} // namespace tarnwick
