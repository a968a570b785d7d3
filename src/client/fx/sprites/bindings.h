#pragma once

namespace tarnwick {

class Binder;

void BindSprites(Binder& binder);

} // namespace tarnwick
