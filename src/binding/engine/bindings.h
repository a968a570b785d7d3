#pragma once

namespace tarnwick {

class Binder;

/// All that scripts see of the engine.
void BindEngine(Binder& binder);

// Its pieces.
void BindValueTypes(Binder& binder);
void BindScene(Binder& binder);
void BindApplication(Binder& binder);

} // namespace tarnwick
