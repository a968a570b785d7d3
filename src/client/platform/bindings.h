#pragma once

namespace tarnwick {

class Binder;

void BindPlatform(Binder& binder);

} // namespace tarnwick
