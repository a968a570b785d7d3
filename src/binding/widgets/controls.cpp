/*
 * Registers the controls that a user operates, with their enumerations and helpers, as script
 * classes. `BindControls` is the way in: it binds the controls that have a `value` through the
 * shared `BindControl`, adds what is particular to each, and ends with `BindScrolling`. Members
 * are named as template arguments, so a renamed or removed C++ member stops the build, while the
 * script names beside them are plain text that scripts depend on.
 */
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
    // `T` must have `Value`, `SetValue` and a handler list `onChange`. `HandlerAccess` turns that
    // list into two functions that take the control first, which is the shape of a method: for a
    // toggle, `AddOnChange` ends in `toggle.onChange.Add(handler)`. The class binder is returned
    // so that the caller can go on with the control's own members. `template` is needed because
    // the binder's type depends on `T`.
    return binder.Class<T, Component>(name)
        .template Property<&T::Value, &T::SetValue>("value")
        .template Method<&OnChange::Add>("AddOnChange", "adds a call when its value changes")
        .template Method<&OnChange::Set>("SetOnChange", "the only call when its value changes");
}

void BindScrolling(Binder& binder) {
    // `IsLock` is a static of `WidgetSettings` shown under this class, so setting it concerns the
    // whole toolkit and not one scroll view. `isDragging` has a getter alone, since it reports
    // what the user does. The two drag callbacks are plain fields: assigning one replaces the
    // function before it, without the adding that handler lists offer.
    binder.Class<ScrollView, Component>("ScrollView")
        .Doc("Moves the contents of a clipping panel by drags, with momentum and elastic edges.")
        .StaticField<&WidgetSettings::isScrollLocked>(
            "IsLock",
            "set by whatever has claimed the gesture as a horizontal one; no scroll view reads it")
        .Property<&ScrollView::ScrollAmount, &ScrollView::SetScrollAmount>(
            "scrollAmount", "from (0, 0) at the content's top left to (1, 1) at its bottom right")
        .Property<&ScrollView::IsDragging>("isDragging")
        .Field<&ScrollView::movement>("movement")
        .Field<&ScrollView::hasMomentum>("hasMomentum")
        .Field<&ScrollView::isElastic>(
            "isElastic", "whether the content can be pulled past its ends, and springs back")
        .Field<&ScrollView::wheelStep>("wheelStep", "units a notch of the wheel")
        .Field<&ScrollView::onDragStarted>("onDragStarted",
                                           "called when a drag of the content begins")
        .Field<&ScrollView::onDragFinished>("onDragFinished", "called when it ends")
        .Method<&ScrollView::MoveRelative>(
            "MoveRelative",
            "moves the content by that much, less while a drag pulls it past an end")
        .Method<&ScrollView::RestrictWithinBounds>(
            "RestrictWithinBounds", "pulls back content that has left a gap in the window, at once "
                                    "or easing, along the axes asked for; true when there was one")
        .Method<&ScrollView::ResetPosition>("ResetPosition", "shows the content's top left corner");

    binder.Class<ScrollDragger, Component>("ScrollDragger")
        .Doc("Passes drags on its collider to a scroll view.")
        .Field<&ScrollDragger::scrollView>("scrollView",
                                           "when nil, the nearest one above at the time");

    // `Begin` is given the panel object to move, not a spring, so it is bound with `Function`
    // where `SetOnFinished`, which works on a spring, uses `Method`. The order matters to scripts:
    // `Begin` drops the handler of the movement before, so one set ahead of it is lost. Call
    // `Begin` first and then `SetOnFinished`.
    binder.Class<PanelSpring, Component>("PanelSpring")
        .Doc("Springs a panel's contents to a place, as a list does when it snaps.")
        .Function<&PanelSpring::Begin>("Begin",
                                       "eases the panel object's content toward a local position, "
                                       "sooner for a higher strength, while its window stays")
        .Function<&PanelSpring::Stop>("Stop")
        .Method<&HandlerAccess<PanelSpring, &PanelSpring::onFinished>::Set>(
            "SetOnFinished",
            "the only call at the end of this movement; the next `Begin` drops it");
}

} // namespace

void BindControls(Binder& binder) {
    // Group 0 means no group. With three running toggles in group 2, turning one on leaves the
    // other two off, and clicking the one that is on changes nothing.
    BindControl<Toggle>(binder, "Toggle")
        .Doc("A check box, or one of a group of which one is on.")
        .Field<&Toggle::group>("group", "of the running toggles that share a number other than 0, "
                                        "only one is on, and a click does not turn it off");

    binder.Enum<SlideDirection>("SlideDirection", "The direction in which a slider's value grows.");
    // With `steps` at 5 the slider can take five values, and at 0 or 1 it is not stepped. The two
    // parts may stay nil when the children bear the expected names, so renaming those children
    // breaks a slider that relies on them.
    BindControl<Slider>(binder, "Slider")
        .Doc("A value from 0 to 1 set by dragging a thumb.")
        .Field<&Slider::foreground>("foreground",
                                    "laid out as the full bar; when nil, the child \"Foreground\"")
        .Field<&Slider::thumb>("thumb", "kept at the value's place; when nil, the child \"Thumb\"")
        .Field<&Slider::direction>("direction")
        .Field<&Slider::steps>("steps", "with 2 or more, the number of values that it can take");
    // With `Slider` as its base, the bar has `value` and the change handlers from there, so it
    // does not go through `BindControl`, which would bind them a second time. The base is
    // registered first.
    binder.Class<ScrollBar, Slider>("ScrollBar")
        .Doc("A slider that shows and moves the place of a scroll view.")
        .Field<&ScrollBar::barSize>("barSize", "the handle's share of the whole length");

    using OnSubmit = HandlerAccess<TextInput, &TextInput::onSubmit>;
    binder.Enum<InputValidation>("InputValidation", "Which characters a text input accepts.");
    // Two handler lists meet here: `BindControl` has bound `onChange`, and `OnSubmit` reaches
    // `onSubmit` in the same way. `label` can be read but not assigned by scripts. The limit
    // counts UTF-16 units, in which a character beyond the basic plane, such as most emoji, takes
    // two: a limit of 10 holds ten Latin letters but only five of those.
    BindControl<TextInput>(binder, "TextInput")
        .Doc("A field in which the player types text.")
        .Property<&TextInput::IsFocused, &TextInput::SetFocused>("isFocused",
                                                                 "whether it has the keyboard")
        .Property<&TextInput::Placeholder, &TextInput::SetPlaceholder>(
            "placeholder", "shown faintly while it is empty and idle")
        .ReadOnlyField<&TextInput::label>("label", "when nil, the first one on or below its object")
        .Field<&TextInput::characterLimit>("characterLimit", "in UTF-16 units; 0 for none")
        .Field<&TextInput::validation>("validation")
        .Field<&TextInput::isPassword>("isPassword")
        .Field<&TextInput::isMultiline>("isMultiline",
                                        "Enter then begins a line, and submits only with Control")
        .Method<&TextInput::Submit>("Submit", "what Enter does")
        .Method<&OnSubmit::Add>("AddOnSubmit", "adds a call when its text is submitted")
        .Method<&OnSubmit::Set>("SetOnSubmit", "the only call when its text is submitted");

    // The scroll view and its helpers share none of the `value` bindings above, so they are bound
    // apart.
    BindScrolling(binder);
}

} // namespace tarnwick
