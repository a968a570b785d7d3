#include "binding/binder/binder.h"
#include "binding/widgets/bindings.h"
#include "engine/render/assets/material.h"
#include "widgets/sprites/atlas_animation.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

void BindPictures(Binder& binder) {
    binder.Enum<SpriteType>("SpriteType");
    binder.Enum<FillDirection>("FillDirection");
    binder.Enum<Flip>("Flip");
    binder.Enum<ClickSound>("ClickSound");

    binder.Class<Atlas, Component>("Atlas").Property<&Atlas::GetTexture>("texture").Method(
        "HasSprite",
        [](Atlas& atlas, std::string_view name) { return atlas.Find(name) != nullptr; });

    binder.Class<PictureWidget, Widget>("PictureWidget")
        .Property<&PictureWidget::Type, &PictureWidget::SetType>("type")
        .Property<&PictureWidget::GetFlip, &PictureWidget::SetFlip>("flip")
        .Property<&PictureWidget::FillAmount, &PictureWidget::SetFillAmount>("fillAmount")
        .Property<&PictureWidget::GetFillDirection, &PictureWidget::SetFillDirection>(
            "fillDirection")
        .Property<&PictureWidget::IsFillInverted, &PictureWidget::SetFillInverted>("isFillInverted")
        .Property<&PictureWidget::GetMaterial, &PictureWidget::SetMaterial>("material");

    binder.Class<SpriteWidget, PictureWidget>("SpriteWidget")
        .Property<&SpriteWidget::GetAtlas, &SpriteWidget::SetAtlas>("atlas")
        .Property<&SpriteWidget::SpriteName, &SpriteWidget::SetSpriteName>("spriteName")
        .Field<&SpriteWidget::soundType>("soundType")
        .Method<&SpriteWidget::FitToSprite>("FitToSprite");

    binder.Class<TextureWidget, PictureWidget>("TextureWidget")
        .Property<&TextureWidget::MainTexture, &TextureWidget::SetMainTexture>("mainTexture")
        .Property<&TextureWidget::UvRect, &TextureWidget::SetUvRect>("uvRect");

    binder.Class<AtlasAnimation, Component>("AtlasAnimation")
        .Property<&AtlasAnimation::NamePrefix, &AtlasAnimation::SetNamePrefix>("namePrefix")
        .Property<&AtlasAnimation::IsPlaying>("isPlaying")
        .Field<&AtlasAnimation::framesPerSecond>("framesPerSecond")
        .Field<&AtlasAnimation::loops>("loops")
        .Method<&AtlasAnimation::Play>("Play")
        .Method<&AtlasAnimation::Pause>("Pause")
        .Method<&AtlasAnimation::ResetToBeginning>("ResetToBeginning");
}

} // namespace tarnwick
