#pragma once

namespace tarnwick {

class Binder;

void BindMeters(Binder& binder);

} // namespace tarnwick
