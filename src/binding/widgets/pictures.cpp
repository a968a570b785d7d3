/*
 * Gives scripts the widgets that draw pictures in the interface, and the atlas that sprites are
 * cut from. BindPictures registers the enums first, then Atlas, then PictureWidget, which carries
 * slicing, filling, flipping and the material once for both SpriteWidget and TextureWidget. A
 * sprite is chosen by two values together, the atlas and a name in it, and AtlasAnimation steps
 * through such names by their prefix.
 */
#include "binding/binder/binder.h"
#include "binding/widgets/bindings.h"
#include "engine/render/assets/material.h"
#include "widgets/sprites/atlas_animation.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

void BindPictures(Binder& binder) {
    binder.Enum<SpriteType>("SpriteType", "How a picture is laid over its size.");
    binder.Enum<FillDirection>("FillDirection", "How a filled picture grows.");
    binder.Enum<Flip>("Flip", "How a picture is mirrored.");
    binder.Enum<ClickSound>("ClickSound", "The sound that a sprite widget plays when clicked.");

    // Atlas::Find yields a pointer, which HasSprite reduces to a boolean. Scripts can so test a
    // name before giving it to a sprite widget, without getting hold of the sprite itself.
    binder.Class<Atlas, Component>("Atlas")
        .Doc("Sprites cut from one texture, which sprite widgets name by their `atlas`.")
        .Property<&Atlas::GetTexture>("texture")
        .Method("HasSprite",
                [](Atlas& atlas, std::string_view name) { return atlas.Find(name) != nullptr; });

    binder.Class<PictureWidget, Widget>("PictureWidget")
        .Doc("What the picture widgets share: slicing, filling and flipping.")
        .Property<&PictureWidget::Type, &PictureWidget::SetType>("type")
        .Property<&PictureWidget::GetFlip, &PictureWidget::SetFlip>("flip")
        .Property<&PictureWidget::FillAmount, &PictureWidget::SetFillAmount>("fillAmount",
                                                                             "from 0 to 1")
        .Property<&PictureWidget::GetFillDirection, &PictureWidget::SetFillDirection>(
            "fillDirection")
        .Property<&PictureWidget::IsFillInverted, &PictureWidget::SetFillInverted>("isFillInverted")
        .Property<&PictureWidget::GetMaterial, &PictureWidget::SetMaterial>(
            "material",
            "takes the place of the toolkit's own material, and with it of clipping and greying");

    // Changing the atlas or the name runs a setter of the widget, while soundType is bound as a
    // field and is simply stored.
    binder.Class<SpriteWidget, PictureWidget>("SpriteWidget")
        .Doc("Draws a sprite of an atlas in the interface.")
        .Property<&SpriteWidget::GetAtlas, &SpriteWidget::SetAtlas>("atlas")
        .Property<&SpriteWidget::SpriteName, &SpriteWidget::SetSpriteName>(
            "spriteName", "it shows nothing while the atlas has none of that name")
        .Field<&SpriteWidget::soundType>("soundType")
        .Method<&SpriteWidget::FitToSprite>("FitToSprite",
                                            "gives it the size that its sprite has in the atlas");

    binder.Class<TextureWidget, PictureWidget>("TextureWidget")
        .Doc("Draws a texture, or a part of one, in the interface.")
        .Property<&TextureWidget::MainTexture, &TextureWidget::SetMainTexture>("mainTexture")
        .Property<&TextureWidget::UvRect, &TextureWidget::SetUvRect>(
            "uvRect", "the part that is shown, from 0 to 1");

    // Length counts before spelling: "coin_9" has 6 characters and "coin_10" has 7, so 9 precedes
    // 10, where alphabetical order would put "coin_10" first. By the same rule "coin_2" comes
    // ahead of "coin_01", so mixing padded and unpadded numbers changes the order of the frames.
    binder.Class<AtlasAnimation, Component>("AtlasAnimation")
        .Doc("Shows the sprites of an atlas whose names share a prefix, one after another.")
        .Property<&AtlasAnimation::NamePrefix, &AtlasAnimation::SetNamePrefix>(
            "namePrefix", "shorter names come first, so \"coin_9\" is followed by \"coin_10\"")
        .Property<&AtlasAnimation::IsPlaying>("isPlaying")
        .Field<&AtlasAnimation::framesPerSecond>("framesPerSecond")
        .Field<&AtlasAnimation::loops>("loops")
        .Method<&AtlasAnimation::Play>("Play")
        .Method<&AtlasAnimation::Pause>("Pause")
        .Method<&AtlasAnimation::ResetToBeginning>("ResetToBeginning",
                                                   "plays from the first frame");
}

} // namespace tarnwick
