#pragma once

#include <memory>

#include "widgets/core/widget.h"
#include "widgets/text/text_printer.h"

namespace tarnwick {

class TextureWidget;

/// What gives way when a text is too long. A label that has no size grows freely.
enum class Overflow { Shrink, Clamp, ResizeFreely, ResizeHeight };

/// `Automatic` goes by the pivot, as the vertical alignment always does.
enum class TextAlignment { Automatic, Left, Center, Right };

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextEffect { None, Shadow, Outline };
enum class EmojiAlignment { Top, Center, Bottom };

/// Text with markup (see `ReadMarkup`). Its measures are up to date as soon as it is changed.
class Label final : public Widget {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { Relay(text, std::move(value)); }

    /// The built-in default until one is set.
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> value) { Relay(font, std::move(value)); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { Relay(fontSize, value); }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { Relay(fontStyle, value); }

    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { Change(alignment, value); }
    Overflow GetOverflow() const { return overflow; }
    void SetOverflow(Overflow value) { Relay(overflow, value); }
    /// 0 for any number.
    int MaxLines() const { return maxLines; }
    void SetMaxLines(int value) { Relay(maxLines, value); }
    /// Added between characters and between lines.
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Relay(spacing, value); }
    bool HasMarkup() const { return hasMarkup; }
    void SetMarkup(bool value) { Relay(hasMarkup, value); }

    TextEffect Effect() const { return effect; }
    void SetEffect(TextEffect value) { Change(effect, value); }
    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color value) { Change(effectColor, value); }
    /// The outline's width, or how far the shadow falls to the right and down.
    float EffectSize() const { return effectSize; }
    void SetEffectSize(float value) { Change(effectSize, value); }

    /// They multiply the text's colour. White for both is no gradient.
    Color GradientTop() const { return gradientTop; }
    void SetGradientTop(Color value) { Change(gradientTop, value); }
    Color GradientBottom() const { return gradientBottom; }
    void SetGradientBottom(Color value) { Change(gradientBottom, value); }

    bool UsesEmojis() const { return useEmojis; }
    void SetUseEmojis(bool value) { Relay(useEmojis, value); }
    /// Null while it uses no emoji; else its own, or the default one.
    std::shared_ptr<EmojiProvider> GetEmojiProvider() const;
    void SetEmojiProvider(std::shared_ptr<EmojiProvider> value) {
        Relay(emojiProvider, std::move(value));
    }
    bool HasEmojis() const { return !Layout().text.emojis.empty(); }
    /// The child that draws the emoji, once there have been any.
    Ref<TextureWidget> EmojiTexture() const;

    Vector2 Size() const override;
    Vector2 PrintedSize() const { return Layout().size; }

    /// Good until the label is changed.
    PlacedText Placed() const;

    /// The address of the link at a point of the world.
    std::optional<std::string> LinkAt(Vector3 point) const;

    void Declare(Fields& fields) override;

    /// Kept for scripts: emoji stand in the middle of their line whatever it says.
    EmojiAlignment emojiAlignment = EmojiAlignment::Top;

private:
    template <class T>
    void Relay(T& field, T value) {
        if (field != value) layout.reset();
        Change(field, std::move(value));
    }

    const TextLayout& Layout() const;
    bool IsBold() const {
        return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    }

    void OnResized() override { layout.reset(); }
    Paint BuildShape(QuadList& quads) override;
    bool IsShapeOutdated() const override;
    void ShowEmojis(QuadList quads);

    std::string text;
    Ref<Font> font;
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Automatic;
    Overflow overflow = Overflow::Shrink;
    int maxLines = 0;
    Vector2 spacing;
    bool hasMarkup = true;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::black;
    float effectSize = 2;
    Color gradientTop = Color::white;
    Color gradientBottom = Color::white;
    bool useEmojis = false;
    std::shared_ptr<EmojiProvider> emojiProvider;

    mutable std::optional<TextLayout> layout;
    Ref<Font> printedFont;
    int printedRevision = 0;
    float printedPixelsPerUnit = 0;
};

} // namespace tarnwick
