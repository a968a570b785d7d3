#pragma once

namespace tarnwick {

class Binder;

/// All that scripts see of the widget toolkit.
void BindWidgets(Binder& binder);

// Its pieces.
void BindWidgetCore(Binder& binder);
void BindPictures(Binder& binder);
void BindLabels(Binder& binder);
void BindPointer(Binder& binder);
void BindControls(Binder& binder);
void BindTweens(Binder& binder);

} // namespace tarnwick
