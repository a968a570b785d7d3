#pragma once

namespace tarnwick {

class Binder;

void BindScenes(Binder& binder);

} // namespace tarnwick
