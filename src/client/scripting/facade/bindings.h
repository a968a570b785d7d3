#pragma once

namespace tarnwick {

class Binder;

/// All that the scripts can reach: the floors below the client, and each of its folders.
void BindEverything(Binder& binder);

} // namespace tarnwick
