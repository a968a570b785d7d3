/*
 * Registers the vector, quaternion, colour and shape types with a Binder, so that scripts can
 * build, read, compare and print them. The helpers are layered: one adds the arithmetic that
 * vectors and colours share, a second adds what vectors have in common, and both return the class
 * binder so that the caller can chain on what is special to its type. The quaternion and the
 * shapes start from the binder directly. Nothing is kept here between calls.
 */
#include <fmt/format.h>

#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"

namespace tarnwick {

namespace {

/// A component that a constructor may leave out.
using Part = std::optional<float>;

// Takes the parts one by one, so the printed order is the caller's and does not depend on how a
// type lays out its members: 0.5 and 0.25 give "(0.5, 0.25)".
std::string Text(std::initializer_list<float> parts) {
    return fmt::format("({})", fmt::join(parts, ", "));
}

// The threshold keeps the division away from lengths near zero, where the result would be
// infinite, NaN or mostly rounding error. (3, 4) has length 5 and gives (0.6, 0.8). A NaN length
// fails the comparison too, and so gives zero.
template <class V>
V UnitOrZero(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V();
}

/// What vectors and colours share.
template <class T>
ClassBinder<T> BindLinear(Binder& binder, const char* name) {
    // Lua looks for "__mul" on the left operand first and then on the right one, so 2 * v arrives
    // here as well and needs the overload with the number in front.
    return binder.ValueType<T>(name)
        .Operator("__add", [](const T& a, const T& b) { return a + b; })
        .Operator("__sub", [](const T& a, const T& b) { return a - b; })
        .Operator("__mul", [](const T& a, float factor) { return a * factor; })
        .Operator("__mul", [](float factor, const T& a) { return a * factor; })
        .Operator("__mul", [](const T& a, const T& b) { return a * b; })
        .Operator("__eq", [](const T& a, const T& b) { return a == b; })
        .template Function<&Lerp<T>>(
            "Lerp", "from the first to the second by a fraction, which stops at 0 and 1");
}

// The binder's type depends on V here, so its member templates need the word "template"; the
// callers below name a concrete type and do without it. Only x and y are bound, being the
// components that all widths have.
template <class V>
ClassBinder<V> BindVector(Binder& binder, const char* name) {
    return BindLinear<V>(binder, name)
        .Operator("__div", [](const V& a, float divisor) { return a / divisor; })
        .Operator("__unm", [](const V& a) { return -a; })
        .Operator("__tostring",
                  [](const V& a) {
                      // One body serves every width by walking the components in memory, which
                      // relies on glm placing them side by side from x on. V::length() is the
                      // number of components, while glm::length(a) is the magnitude.
                      return fmt::format("({})", fmt::join(&a.x, &a.x + V::length(), ", "));
                  })
        .template Field<&V::x>("x")
        .template Field<&V::y>("y")
        .Property("length", [](const V& a) { return glm::length(a); })
        .Property("lengthSquared", [](const V& a) { return glm::dot(a, a); })
        .template Property<&UnitOrZero<V>>(
            "normalized", "of length 1, or zero for a vector too short to have a direction")
        .StaticProperty("zero", [] { return V(0); })
        .StaticProperty("one", [] { return V(1); })
        .Function("Dot", [](const V& a, const V& b) { return glm::dot(a, b); })
        .Function("Distance", [](const V& a, const V& b) { return glm::distance(a, b); });
}

void BindVectors(Binder& binder) {
    // New(5) gives (5, 0), whereas glm's constructor with a single number fills every component,
    // as "one" above relies on.
    BindVector<Vector2>(binder, "Vector2")
        .Doc("A vector of two floats.")
        .Function(
            "New", [](Part x, Part y) { return Vector2(x.value_or(0), y.value_or(0)); },
            "x and y, 0 for each left out");

    // The axes are the C++ constants themselves, not copies made for scripts, so they are bound as
    // read-only. Cross follows glm's order of operands: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1),
    // and swapping them flips the sign.
    BindVector<Vector3>(binder, "Vector3")
        .Doc("A vector of three floats, also a point in space.")
        .Function(
            "New",
            [](Part x, Part y, Part z) {
                return Vector3(x.value_or(0), y.value_or(0), z.value_or(0));
            },
            "x, y and z, 0 for each left out")
        .Field<&Vector3::z>("z")
        .ReadOnlyStaticField<&Axis::right>("right")
        .ReadOnlyStaticField<&Axis::up>("up")
        .ReadOnlyStaticField<&Axis::forward>("forward")
        .Function("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); })
        .Function<&AngleBetween>("Angle", "between the two, in degrees")
        .Function<&MoveTowards>("MoveTowards",
                                "from the first toward the second by at most that distance");

    BindVector<Vector4>(binder, "Vector4")
        .Doc("A vector of four floats.")
        .Function(
            "New",
            [](Part x, Part y, Part z, Part w) {
                return Vector4(x.value_or(0), y.value_or(0), z.value_or(0), w.value_or(0));
            },
            "x, y, z and w, 0 for each left out")
        .Field<&Vector4::z>("z")
        .Field<&Vector4::w>("w");
}

void BindQuaternion(Binder& binder) {
    using Q = Quaternion;
    // Scripts give w last but the C++ constructor takes it first, so New reorders: New(0, 0, 0, 1)
    // calls Q(1, 0, 0, 0), the identity. A product a * b turns by b first and then by a. Equality
    // compares components, so q and its negation differ although they are the same rotation.
    binder.ValueType<Q>("Quaternion")
        .Doc("A rotation.")
        .Function(
            "New", [](float x, float y, float z, float w) { return Q(w, x, y, z); },
            "x, y, z and w, in that order")
        .Field<&Q::x>("x")
        .Field<&Q::y>("y")
        .Field<&Q::z>("z")
        .Field<&Q::w>("w")
        .Property<&ToEuler>("eulerAngles", "in degrees, applied z, then x, then y")
        .StaticProperty("identity", [] { return Q(); })
        .Function<&FromEuler>("Euler", "from angles in degrees, applied z, then x, then y")
        .Function("Euler",
                  [](float x, float y, float z) {
                      return FromEuler({x, y, z});
                  })
        .Function(
            "LookRotation",
            [](Vector3 forward, std::optional<Vector3> up) {
                return LookRotation(forward, up.value_or(Axis::up));
            },
            "the rotation that points z along the first, with the second as up (y when left out); "
            "the identity for no direction")
        .Function("Inverse", [](Q q) { return glm::inverse(q); })
        .Function(
            "Slerp", [](Q a, Q b, float t) { return glm::slerp(a, b, Clamp01(t)); },
            "from the first to the second by a fraction, which stops at 0 and 1")
        .Operator("__mul", [](Q a, Q b) { return a * b; })
        .Operator("__mul", [](Q q, Vector3 vector) { return q * vector; })
        .Operator("__eq", [](Q a, Q b) { return a == b; })
        .Operator("__tostring", [](Q q) {
            // The order is that of New's arguments, with w last.
            return Text({q.x, q.y, q.z, q.w});
        });
}

void BindColor(Binder& binder) {
    // Colours share the arithmetic of vectors but not length, dot product or division.
    BindLinear<Color>(binder, "Color")
        .Doc("A colour of four floats from 0 to 1.")
        .Function(
            "New",
            [](float r, float g, float b, Part a) {
                // The components are stored as given. Alpha falls back to 1, not to 0 as a
                // vector's parts do, so New(1, 0, 0) is an opaque red.
                return Color{r, g, b, a.value_or(1)};
            },
            "red, green, blue and alpha, which is 1 when left out")
        .Field<&Color::r>("r")
        .Field<&Color::g>("g")
        .Field<&Color::b>("b")
        .Field<&Color::a>("a")
        .ReadOnlyStaticField<&Color::white>("white")
        .ReadOnlyStaticField<&Color::black>("black")
        .ReadOnlyStaticField<&Color::clear>("clear")
        .Function<&Color::FromHtml>("FromHtml",
                                    "\"#RGB\", \"#RGBA\", \"#RRGGBB\", \"#RRGGBBAA\" or one of "
                                    "HTML's basic colour names; nil for any other text")
        .Method<&Color::WithAlpha>("WithAlpha", "the same colour with that alpha")
        .Operator("__tostring", [](Color c) {
            return Text({c.r, c.g, c.b, c.a});
        });
}

void BindShapes(Binder& binder) {
    binder.ValueType<Rect>("Rect")
        .Doc("A rectangle, from its bottom left corner.")
        .Constructor<float, float, float, float>()
        .Field<&Rect::x>("x")
        .Field<&Rect::y>("y")
        .Field<&Rect::width>("width")
        .Field<&Rect::height>("height")
        .Property<&Rect::Min>("min")
        .Property<&Rect::Max>("max")
        .Property<&Rect::Size>("size")
        .Property<&Rect::Center>("center")
        .Method<&Rect::Contains>("Contains",
                                 "the left and bottom edges are inside, the other two are not")
        .Operator("__eq", [](Rect a, Rect b) { return a == b; })
        .Operator("__tostring", [](Rect r) {
            return Text({r.x, r.y, r.width, r.height});
        });

    // The box is exposed through its corners while New takes a centre and a size, so New is bound
    // to a factory function and not to a constructor as in Rect.
    binder.ValueType<Bounds>("Bounds")
        .Doc("An axis-aligned box, given by its centre and size.")
        .Function<&Bounds::FromCenter>("New", "from its centre and size")
        .Field<&Bounds::min>("min")
        .Field<&Bounds::max>("max")
        .Property<&Bounds::Center>("center")
        .Property<&Bounds::Size>("size")
        .Method<&Bounds::Include>("Include", "grows it to hold the point")
        .Operator("__eq", [](const Bounds& a, const Bounds& b) { return a == b; });

    // Both fields are read-only, so a script cannot replace the direction that New has normalized
    // with one of another length.
    binder.ValueType<Ray>("Ray")
        .Doc("A half-line from an origin in a direction.")
        .Function(
            "New",
            [](Vector3 origin, Vector3 direction) {
                // A direction of (0, 0, 10) is kept as (0, 0, 1).
                return Ray{origin, Normalized(direction)};
            },
            "from an origin and a direction, which is made of length 1")
        .ReadOnlyField<&Ray::origin>("origin")
        .ReadOnlyField<&Ray::direction>("direction")
        .Method<&Ray::PointAt>("PointAt", "that far along it")
        .Method<&Ray::DistanceToPlane>("DistanceToPlane",
                                       "how far along it the plane through the point with that "
                                       "normal lies; nil when it is parallel or behind");
}

} // namespace

void BindValueTypes(Binder& binder) {
    BindVectors(binder);
    BindQuaternion(binder);
    BindColor(binder);
    BindShapes(binder);
}

} // namespace tarnwick
