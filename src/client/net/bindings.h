#pragma once

namespace tarnwick {

class Binder;

void BindNet(Binder& binder);

} // namespace tarnwick
