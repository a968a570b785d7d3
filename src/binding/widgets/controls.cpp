#include "binding/widgets/bindings.h"
#include "binding/widgets/conversions.h"
#include "engine/scene/scene_object.h"
#include "widgets/controls/panel_spring.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/slider.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/core/widget_settings.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// A control whose `value` the user changes.
template <class T>
ClassBinder<T> BindControl(Binder& binder, const char* name) {
    using OnChange = HandlerAccess<T, &T::onChange>;
    return binder.Class<T, Component>(name)
        .template Property<&T::Value, &T::SetValue>("value")
        .template Method<&OnChange::Add>("AddOnChange")
        .template Method<&OnChange::Set>("SetOnChange");
}

void BindScrolling(Binder& binder) {
    binder.Class<ScrollView, Component>("ScrollView")
        .Doc("Moves the contents of a clipping panel by drags, with momentum and elastic edges.")
        .StaticField<&WidgetSettings::isScrollLocked>("IsLock")
        .Property<&ScrollView::ScrollAmount, &ScrollView::SetScrollAmount>("scrollAmount")
        .Property<&ScrollView::IsDragging>("isDragging")
        .Field<&ScrollView::movement>("movement")
        .Field<&ScrollView::hasMomentum>("hasMomentum")
        .Field<&ScrollView::isElastic>("isElastic")
        .Field<&ScrollView::wheelStep>("wheelStep")
        .Field<&ScrollView::onDragStarted>("onDragStarted")
        .Field<&ScrollView::onDragFinished>("onDragFinished")
        .Method<&ScrollView::MoveRelative>("MoveRelative")
        .Method<&ScrollView::RestrictWithinBounds>("RestrictWithinBounds")
        .Method<&ScrollView::ResetPosition>("ResetPosition");

    binder.Class<ScrollDragger, Component>("ScrollDragger")
        .Doc("Passes drags on its collider to a scroll view.")
        .Field<&ScrollDragger::scrollView>("scrollView");

    binder.Class<PanelSpring, Component>("PanelSpring")
        .Doc("Springs a panel's contents to a place, as a list does when it snaps.")
        .Function<&PanelSpring::Begin>("Begin")
        .Function<&PanelSpring::Stop>("Stop")
        .Method<&HandlerAccess<PanelSpring, &PanelSpring::onFinished>::Set>("SetOnFinished");
}

} // namespace

void BindControls(Binder& binder) {
    BindControl<Toggle>(binder, "Toggle")
        .Doc("A check box, or one of a group of which one is on.")
        .Field<&Toggle::group>("group");

    binder.Enum<SlideDirection>("SlideDirection", "The direction in which a slider's value grows.");
    BindControl<Slider>(binder, "Slider")
        .Doc("A value from 0 to 1 set by dragging a thumb.")
        .Field<&Slider::foreground>("foreground")
        .Field<&Slider::thumb>("thumb")
        .Field<&Slider::direction>("direction")
        .Field<&Slider::steps>("steps");
    binder.Class<ScrollBar, Slider>("ScrollBar")
        .Doc("A slider that shows and moves the place of a scroll view.")
        .Field<&ScrollBar::barSize>("barSize");

    using OnSubmit = HandlerAccess<TextInput, &TextInput::onSubmit>;
    binder.Enum<InputValidation>("InputValidation", "Which characters a text input accepts.");
    BindControl<TextInput>(binder, "TextInput")
        .Doc("A field in which the player types text.")
        .Property<&TextInput::IsFocused, &TextInput::SetFocused>("isFocused")
        .Property<&TextInput::Placeholder, &TextInput::SetPlaceholder>("placeholder")
        .ReadOnlyField<&TextInput::label>("label")
        .Field<&TextInput::characterLimit>("characterLimit")
        .Field<&TextInput::validation>("validation")
        .Field<&TextInput::isPassword>("isPassword")
        .Field<&TextInput::isMultiline>("isMultiline")
        .Method<&TextInput::Submit>("Submit")
        .Method<&OnSubmit::Add>("AddOnSubmit")
        .Method<&OnSubmit::Set>("SetOnSubmit");

    BindScrolling(binder);
}

} // namespace tarnwick
