#pragma once

namespace tarnwick {

class Binder;

void BindEffects(Binder& binder);

} // namespace tarnwick
