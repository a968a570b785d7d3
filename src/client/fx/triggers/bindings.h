#pragma once

namespace tarnwick {

class Binder;

void BindTriggers(Binder& binder);

} // namespace tarnwick
