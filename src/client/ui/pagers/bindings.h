#pragma once

namespace tarnwick {

class Binder;

void BindPagers(Binder& binder);

} // namespace tarnwick
