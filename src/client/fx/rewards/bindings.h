#pragma once

namespace tarnwick {

class Binder;

void BindRewards(Binder& binder);

} // namespace tarnwick
