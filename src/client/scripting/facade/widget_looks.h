#pragma once

#include <optional>
#include <string>

#include "widgets/sprites/sprite_widget.h"
#include "widgets/text/label.h"

namespace tarnwick::LuaUtils {

using OptionalText = std::optional<std::string>;

/// The digit at the pivot's place on a numeric keypad.
int GetSpritePivot(Node& node);

/// With `setButtonCollider`, a grey widget also stops taking clicks.
void SetWidgetGrey(Widget& widget, bool grey, bool setButtonCollider);

/// Greys the sprite while it is not lit, and gives the label one of two HTML colours.
void SetLight(const Ref<SpriteWidget>& sprite, const Ref<Label>& label, bool isLit,
              const OptionalText& litColor, const OptionalText& unlitColor);

/// Clear for a text that is no HTML colour.
Color GetColorForHexColor(std::string_view text);
void SetTextForHexColor(const Ref<Label>& label, const OptionalText& text, std::string_view color,
                        bool isBold);

/// An atlas lies in the bundle of its name. One whose name ends in "Grey" lies in the bundle
/// without that word, and greys the sprite. With no atlas name only the sprite changes.
void SetSpriteName(SpriteWidget& sprite, const OptionalText& atlasName,
                   const std::string& spriteName);
void SetSpriteNameByPackageName(SpriteWidget& sprite, std::string_view package,
                                const OptionalText& atlasName, const std::string& spriteName);

/// Each font lies in the loaded bundle of its name. An empty name stands for the default font.
void SetCustomFont(const std::string& normal, const std::string& bold);

/// Gives the labels under `root` the fonts of `SetCustomFont`.
void ReplaceCustomFont(const Ref<SceneObject>& root);

} // namespace tarnwick::LuaUtils
