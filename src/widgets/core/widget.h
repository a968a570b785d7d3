#pragma once

#include "widgets/core/element.h"
#include "widgets/core/quad_list.h"

namespace tarnwick {

class Material;
class Panel;
class Texture;
struct MeshData;

/// What a widget is drawn with. Neighbours in depth that have the same share a draw call.
struct Paint {
    bool IsEmpty() const { return !material; }
    bool operator==(const Paint&) const = default;

    Ref<Material> material;
    Ref<Texture> texture;
    bool isText = false; ///< It is kept on whole pixels, and lies over pictures of its depth.
};

/// A rectangle of the interface, drawn by the nearest panel above it. This class itself draws
/// nothing: it serves as a touch area, an anchor, or to fade what lies below it.
///
/// Within a panel a greater depth lies on top. At equal depth text lies over pictures, and a
/// picture over those that come before it in the tree.
class Widget : public Element {
public:
    /// In whole units. Until one is set, it has the size of what it shows.
    virtual Vector2 Size() const { return size ? *size : NaturalSize(); }
    int Width() const { return RoundToInt(Size().x); }
    int Height() const { return RoundToInt(Size().y); }
    void SetSize(Vector2 value);
    void SetWidth(int width) { SetSize({width, Size().y}); }
    void SetHeight(int height) { SetSize({Size().x, height}); }

    /// The point of the rectangle that lies at its node. Changing it leaves the rectangle in place.
    Pivot GetPivot() const { return pivot; }
    void SetPivot(Pivot value);

    Rect LocalRect() const;
    std::optional<Rect> Area() const final { return LocalRect(); }

    int Depth() const { return depth; }
    void SetDepth(int value);

    /// A sprite or texture whose colour is pure black is drawn in greys instead.
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const final { return color.a; }
    void SetAlpha(float alpha) final { color.a = alpha; }

    /// Whether it keeps a box collider on its object at its own size. It adds one if need be.
    bool KeepsCollider() const { return keepsCollider; }
    void SetKeepsCollider(bool value);

    /// Squeezes a sprite or texture into these fractions of the rectangle.
    void SetDrawnPart(Rect fractions) { Change(drawnPart, fractions); }

    /// The panel that drew it last.
    const Ref<Panel>& GetPanel() const { return panel; }

    /// That of its draw call; nothing until it has been drawn.
    std::optional<int> RenderQueue() const;

    /// Its place among its panel's widgets in the last frame, from the bottom.
    int DrawOrder() const { return drawOrder; }

    void Declare(Fields& fields) override;

protected:
    virtual Vector2 NaturalSize() const { return Vector2(100); }

    /// Gives its quads, in its own space and at full alpha.
    virtual Paint BuildShape(QuadList&) { return {}; }

    /// Asked each frame, for a shape that depends on more than the widget's own fields.
    virtual bool IsShapeOutdated() const { return false; }

    virtual void OnResized() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void Reshape() { isShapeStale = true; }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Reshape();
    }

    const std::optional<Vector2>& GivenSize() const { return size; }
    Rect DrawnRect() const { return PieceOf(LocalRect(), drawnPart); }
    Color32 Tint() const { return color.WithAlpha(1).ToBytes(); }

    /// Of the screen, leaving aside the scale of anything below the root.
    float PixelsPerUnit() const;

private:
    friend class Panel;

    bool Cover(const Rect& area, bool mayMove) final;
    void FitCollider();
    void NotifyPanels();

    /// True when what it draws has changed.
    bool Refresh(const Node& panelNode);
    void PlaceVertices();

    /// Its vertices alone: the triangles are the same for all quads.
    void AppendTo(MeshData& mesh) const;

    std::optional<Vector2> size;
    Pivot pivot = Pivot::Center;
    int depth = 0;
    Color color = Color::white;
    bool keepsCollider = false;
    Rect drawnPart = wholeRect;
    std::optional<Rect> colliderRect;

    Ref<Panel> panel;
    int drawOrder = 0;
    int drawCall = -1;

    // What was drawn last.
    bool isShapeStale = true;
    std::uint32_t nodeRevision = 0;
    float shownAlpha = 0;
    Paint paint;
    QuadList shape;
    Matrix4 toPanel;

    // The shape in the panel's space, ready to be copied when a neighbour has changed.
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
};

} // namespace tarnwick
