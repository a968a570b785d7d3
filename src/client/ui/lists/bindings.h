#pragma once

namespace tarnwick {

class Binder;

void BindLists(Binder& binder);

} // namespace tarnwick
