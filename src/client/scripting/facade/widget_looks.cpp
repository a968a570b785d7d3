/*
 * Changes the colour, font, text and atlas of widgets on behalf of the scripts. Greying goes
 * through `SetWidgetGrey` and HTML colours through `GetColorForHexColor`. `SetCustomFont` stores
 * two fonts in `Global`, where `SetTextForHexColor` and `ReplaceCustomFont` read them, so it has
 * to run before those two for its fonts to be used.
 */
#include "client/scripting/facade/widget_looks.h"

#include "client/core/global.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/ui/widgets/font_tracker.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"

namespace tarnwick::LuaUtils {

namespace {
constexpr std::string_view greySuffix = "Grey";
}

int GetSpritePivot(Node& node) {
    // With fractions from 0 to 1, doubling gives 0, 1 or 2 on each axis: the centre (0.5, 0.5)
    // gives 1 + 1 + 3 = 5, and (1, 1) gives 1 + 2 + 6 = 9.
    const Vector2 place = FractionOf(node.Owner().GetComponent<Widget>()->GetPivot()) * 2.0f;
    return RoundToInt(1 + place.x + 3 * place.y);
}

void SetWidgetGrey(Widget& widget, bool grey, bool setButtonCollider) {
    // This overwrites the whole colour, so a widget with a tint of its own comes back white.
    widget.SetColor(grey ? Color::black : Color::white);
    const Ref<BoxCollider> collider = widget.Owner().GetComponent<BoxCollider>();
    if (setButtonCollider && collider) collider->SetEnabled(!grey);
}

void SetLight(const Ref<SpriteWidget>& sprite, const Ref<Label>& label, bool isLit,
              const OptionalText& litColor, const OptionalText& unlitColor) {
    if (sprite) SetWidgetGrey(*sprite, !isLit, false);
    if (label)
        label->SetColor(GetColorForHexColor(isLit ? litColor.value_or("#d5d4d4")
                                                  : unlitColor.value_or("#9f9d9d")));
}

Color GetColorForHexColor(std::string_view text) {
    return Color::FromHtml(text).value_or(Color::clear);
}

void SetTextForHexColor(const Ref<Label>& label, const OptionalText& text, std::string_view color,
                        bool isBold) {
    if (!label) return;
    label->SetColor(GetColorForHexColor(color));
    if (text) label->SetText(*text);
    if (!isBold) return;
    label->SetFontStyle(FontStyle::Bold);
    label->SetFont(Global::Instance().boldFont);
}

void SetSpriteName(SpriteWidget& sprite, const OptionalText& atlasName,
                   const std::string& spriteName) {
    // A missing atlas name becomes empty, which the call below takes as no atlas. For "IconGrey"
    // the bundle is "Icon" and the atlas stays "IconGrey".
    const std::string name = atlasName.value_or("");
    SetSpriteNameByPackageName(sprite,
                               name.ends_with(greySuffix) ? ReplaceAll(name, greySuffix, "") : name,
                               name, spriteName);
}

void SetSpriteNameByPackageName(SpriteWidget& sprite, std::string_view package,
                                const OptionalText& atlasName, const std::string& spriteName) {
    if (atlasName && !atlasName->empty()) {
        sprite.SetAtlas(ResourceManager::Instance().GetAtlas(std::string(package), *atlasName));
        // An atlas without the suffix undoes an earlier grey, and switches the box collider on
        // again.
        SetWidgetGrey(sprite, atlasName->ends_with(greySuffix), true);
    }
    sprite.SetSpriteName(spriteName);
}

void SetCustomFont(const std::string& normal, const std::string& bold) {
    const auto load = [](const std::string& name) {
        // A font that is not found is stored as null, which `ReplaceCustomFont` replaces with its
        // fallback.
        const Ref<Font> font = ResourceManager::Instance().GetAsset<Font>(name, name);
        if (font) DynamicFontTextureRebuildTracker::InitCustomFont(*font);
        return font;
    };
    Global::Instance().normalFont = load(normal);
    Global::Instance().boldFont = load(bold);
}

void ReplaceCustomFont(const Ref<SceneObject>& root) {
    if (!root) return;
    const Global& global = Global::Instance();
    // Bold falls back to normal, and normal to `global.font`. Labels in other styles keep their
    // font.
    const Ref<Font> normal = global.normalFont ? global.normalFont : global.font;
    for (const Ref<Label>& label : root->GetComponentsInTree<Label>(Inactive::Include)) {
        if (label->GetFontStyle() == FontStyle::Normal) label->SetFont(normal);
        if (label->GetFontStyle() == FontStyle::Bold)
            label->SetFont(global.boldFont ? global.boldFont : normal);
    }
}

} // namespace tarnwick::LuaUtils
