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
        .Field<&ScrollDragger::scrollView>("scrollView");

    binder.Class<PanelSpring, Component>("PanelSpring")
        .Function<&PanelSpring::Begin>("Begin")
        .Function<&PanelSpring::Stop>("Stop")
        .Method<&HandlerAccess<PanelSpring, &PanelSpring::onFinished>::Set>("SetOnFinished");
}

} // namespace

void BindControls(Binder& binder) {
    BindControl<Toggle>(binder, "Toggle").Field<&Toggle::group>("group");

    binder.Enum<SlideDirection>("SlideDirection");
    BindControl<Slider>(binder, "Slider")
        .Field<&Slider::foreground>("foreground")
        .Field<&Slider::thumb>("thumb")
        .Field<&Slider::direction>("direction")
        .Field<&Slider::steps>("steps");
    binder.Class<ScrollBar, Slider>("ScrollBar").Field<&ScrollBar::barSize>("barSize");

    using OnSubmit = HandlerAccess<TextInput, &TextInput::onSubmit>;
    binder.Enum<InputValidation>("InputValidation");
    BindControl<TextInput>(binder, "TextInput")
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
