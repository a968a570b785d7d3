#pragma once

#include <optional>

#include "engine/object/fields.h"
#include "engine/scene/component.h"
#include "widgets/core/pivot.h"

namespace tarnwick {

class Element;

/// Something that keeps its place relative to something else.
class Follower {
public:
    /// True when it had to move.
    virtual bool Follow() = 0;

protected:
    ~Follower() = default;
};

/// What an element stretches over. Content gives the record, or only "Parent", "Screen" or the
/// path of a target.
struct WidgetAnchor {
    enum class Base { None, Parent, Screen };

    void Declare(Fields& fields);
    bool IsSet() const { return to != Base::None || target; }

    Base to = Base::None;
    Ref<Element> target; ///< Holds over `to`.
    Vector4 margins;     ///< Inward from the left, bottom, right and top.
    Axes axes = Axes::Both;
};

void ReadField(const JsonValue& json, WidgetAnchor& anchor, ReadContext& context);

/// What panels and widgets have in common: a rectangle that can be anchored, and an alpha that is
/// handed down the tree.
class Element : public Component, private Follower {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    /// The product of the alphas above it, as of the last drawn frame's tree.
    float InheritedAlpha() const { return above ? above->FinalAlpha() : 1; }
    float FinalAlpha() const { return Alpha() * InheritedAlpha(); }

    /// In its node's space. A panel that does not clip has none.
    virtual std::optional<Rect> Area() const = 0;

    void SetAnchor(WidgetAnchor value);

    void Declare(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the size of `area`, which is in its own space, and with `mayMove` its place too. True
    /// when that changed anything.
    virtual bool Cover(const Rect& area, bool mayMove) = 0;

private:
    friend class Panel;

    bool Follow() override;
    void StartFollowing();
    std::optional<Rect> AnchoredArea() const;

    WidgetAnchor anchor;
    Ref<Element> above;
    Roster<Follower>::Seat followerSeat;
};

/// The upright rectangle, in the space of `to`, around one in the space of `from`.
Rect ConvertRect(const Rect& rect, const Node& from, const Node& to);

} // namespace tarnwick
