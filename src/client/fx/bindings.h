#pragma once

namespace tarnwick {

class Binder;

void BindFx(Binder& binder);

} // namespace tarnwick
