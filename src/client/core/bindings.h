#pragma once

namespace tarnwick {

class Binder;

void BindCore(Binder& binder);

} // namespace tarnwick
