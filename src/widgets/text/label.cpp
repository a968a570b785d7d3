/*
 * Measures a text, places it in the widget's rectangle and prints it as quads. The layout is made
 * when first asked for and kept until a change to the text, the size or a setting that affects
 * measuring drops it; colours and alignment leave it alone. Printing takes the layout through
 * `Placed` and a `TextPrinter`. Emoji come from another texture than the glyphs, so their quads go
 * to a child widget that is made when the first emoji is printed.
 */
#include "widgets/text/label.h"

#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_shaders.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/emoji.h"

namespace tarnwick {

/// Draws the emoji that the label above it has printed.
class EmojiWidget final : public TextureWidget {
public:
    // The quads are kept because `BuildShape` may run later, and more than once, without the label
    // printing again.
    void Show(QuadList quads) {
        emojis = std::move(quads);
        Reshape();
    }

private:
    Paint BuildShape(QuadList& quads) override {
        quads = emojis;
        return PicturePaint(MainTexture());
    }

    QuadList emojis;
};

namespace {

const Registration<Label> registration;
const Registration<EmojiWidget> emojiRegistration;

constexpr const char* emojiChildName = "Emoji Texture";

} // namespace

Ref<Font> Label::GetFont() const {
    return font ? font : Font::Default();
}

std::shared_ptr<EmojiProvider> Label::GetEmojiProvider() const {
    if (!useEmojis) return nullptr;
    return emojiProvider ? emojiProvider : DefaultEmojiProvider::Instance();
}

Ref<TextureWidget> Label::EmojiTexture() const {
    return Owner().FindComponent<EmojiWidget>(emojiChildName);
}

Vector2 Label::Size() const {
    // Rounded up to whole units, so that the widget is not smaller than its text: a width of 80.2
    // gives 81.
    if (!GivenSize() || overflow == Overflow::ResizeFreely) return ceil(PrintedSize());
    if (overflow == Overflow::ResizeHeight) return {GivenSize()->x, std::ceil(PrintedSize().y)};
    return *GivenSize();
}

PlacedText Label::Placed() const {
    // The fraction runs from 0 at the left or bottom to 1 at the right or top. Only its x gives
    // way to an explicit alignment.
    Vector2 fraction = FractionOf(GetPivot());
    if (alignment != TextAlignment::Automatic) {
        fraction.x = alignment == TextAlignment::Left     ? 0
                     : alignment == TextAlignment::Center ? 0.5f
                                                          : 1;
    }
    return {Layout(), LocalRect(), fraction};
}

std::optional<std::string> Label::LinkAt(Vector3 point) const {
    const Vector2 local = GetNode().InverseTransformPoint(point);
    const PlacedText placed = Placed();
    // Only characters that were given a line are tried, so a link in text that was cut off cannot
    // be hit.
    for (const TextLine& line : placed.layout.lines) {
        for (int i = line.begin; i < line.end; ++i) {
            const int link = placed.layout.text.characters[i].style.link;
            if (link >= 0 && placed.CellRect(line, i).Contains(local))
                return placed.layout.text.links[link];
        }
    }
    return std::nullopt;
}

void Label::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("fontStyle", fontStyle);
    fields("alignment", alignment);
    fields("overflow", overflow);
    fields("maxLines", maxLines);
    fields("spacing", spacing);
    fields("markup", hasMarkup);
    fields("effect", effect);
    fields("effectColor", effectColor);
    fields("effectSize", effectSize);
    fields("gradientTop", gradientTop);
    fields("gradientBottom", gradientBottom);
    fields("useEmojis", useEmojis);
    fields("emojiAlignment", emojiAlignment);
}

const TextLayout& Label::Layout() const {
    if (layout) return *layout;
    const Ref<Font> shown = GetFont();
    if (!shown) return layout.emplace();

    // The lower bound matters beyond looks: the typesetter divides by this size to get its scale,
    // so it must not be 0.
    TextFrame frame{.fontSize = Clamp(fontSize, 1, TruncateToInt(Font::maxPixelSize)),
                    .spacing = spacing,
                    .maxLines = maxLines,
                    .isBold = IsBold()};
    // This asks for `GivenSize` because `Size` may itself need the layout. Without a given size
    // the room stays unlimited; `ResizeHeight` limits the width alone, so lines wrap but none is
    // too low.
    if (GivenSize() && overflow != Overflow::ResizeFreely) {
        frame.room.x = GivenSize()->x;
        if (overflow != Overflow::ResizeHeight) frame.room.y = GivenSize()->y;
        frame.shrinks = overflow == Overflow::Shrink;
    }
    // The temporary pointer keeps the provider alive for this statement, which is enough, as the
    // sizes and texture rectangles of the emoji are copied.
    return layout.emplace(ReadMarkup(text, hasMarkup, GetEmojiProvider().get()), *shown, frame);
}

Paint Label::BuildShape(QuadList& quads) {
    if (printedFont.IsDead()) layout.reset(); // Its bundle has been unloaded.
    printedFont = GetFont();
    printedPixelsPerUnit = PixelsPerUnit();
    if (!printedFont) return {};
    // Noted before any glyph is fetched. Should the revision move on during printing,
    // `IsShapeOutdated` will notice.
    printedRevision = printedFont->Revision();

    const bool isItalic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    const TextPrinter printer{Placed(), *printedFont, printedPixelsPerUnit, IsBold(), isItalic};
    // The effect comes first, so that its quads precede those of the text itself in the list.
    if (effect != TextEffect::None) {
        TextInk ink{.color = effectColor, .obeysMarkup = false};
        if (effect == TextEffect::Shadow) ink.offset = {effectSize, -effectSize};
        if (effect == TextEffect::Outline) ink.outline = effectSize;
        printer.Print(quads, ink);
    }
    printer.Print(quads,
                  {.color = GetColor().WithAlpha(1), .top = gradientTop, .bottom = gradientBottom});

    QuadList emojis;
    printer.PrintEmojis(emojis);
    // Called for an empty list too, so that emoji shown before are taken away.
    ShowEmojis(std::move(emojis));
    return TextPaint(printedFont->GetTexture());
}

bool Label::IsShapeOutdated() const {
    // Without a printed font, the shape is outdated only if there was one that has died, not if
    // there never was any.
    if (!printedFont) return printedFont.IsDead();
    return printedFont->Revision() != printedRevision || PixelsPerUnit() != printedPixelsPerUnit;
}

void Label::ShowEmojis(QuadList quads) {
    Ref<EmojiWidget> child = EmojiTexture().As<EmojiWidget>();
    if (!child) {
        if (quads.Quads().empty()) return;
        child = SceneObject::Create(emojiChildName, GetNode()).AddComponent<EmojiWidget>();
        child->SetDepth(GetPanel()->TopWidgetDepth() + 1);
        child->SetAnchor({.target = *this});
    }
    // The quads are in the label's own coordinates, so the child must share its pivot and size and
    // have no local offset.
    child->SetPivot(GetPivot());
    child->SetSize(Size());
    child->GetNode().ResetLocal();
    if (const auto provider = GetEmojiProvider()) child->SetMainTexture(provider->MainTexture());
    child->Show(std::move(quads));
}

} // namespace tarnwick
