#pragma once

namespace tarnwick {

class Binder;

void BindResources(Binder& binder);

} // namespace tarnwick
