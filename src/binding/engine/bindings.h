#pragma once

namespace tarnwick {

class Binder;

/// All that scripts see of the engine.
void BindEngine(Binder& binder);

// Its pieces.
void BindValueTypes(Binder& binder);
void BindScene(Binder& binder);
void BindApplication(Binder& binder);
void BindAudio(Binder& binder);
void BindMotion(Binder& binder);
void BindDevice(Binder& binder);
void BindRenderAssets(Binder& binder);
void BindRendering(Binder& binder);
void BindPhysics(Binder& binder);

} // namespace tarnwick
