#pragma once

namespace tarnwick {

class Binder;

void BindUI(Binder& binder);

} // namespace tarnwick
