#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "base/json.h"
#include "base/type_name.h"
#include "engine/object/object.h"

namespace tarnwick {

/// What a field wants of the object that it refers to.
struct WantedType {
    template <class T>
    static WantedType Of() {
        return {&typeid(T), IsA<T>};
    }

    const std::type_info* type;
    bool (*matches)(const Object&);
};

/// Turns the names in a file into objects.
class ReadContext {
public:
    /// For a record that stands alone: no name leads anywhere.
    static ReadContext& None();

    /// Fails on `name` when it names nothing of the wanted type.
    virtual Ref<Object> Resolve(const JsonValue& name, const WantedType& wanted) = 0;

protected:
    ~ReadContext() = default;
};

/// From each object of a tree that is being copied to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Visits the stored fields of an object or a record. The one declaration serves both loading and
/// copying:
///
///     void Camera::Declare(Fields& fields) {
///         Component::Declare(fields);
///         fields("depth", depth);
///     }
///
/// A field is a bool, number, string, enum, maths type, `Ref`, a record with a `Declare` of its
/// own, or a vector or optional of these. Another type needs a `ReadValue(json, value)` beside it.
class Fields {
public:
    struct Codec {
        void (*read)(const JsonValue&, void* value, ReadContext&);
        void (*copy)(void* from, void* to, const CopyMap&);
    };

    template <class T>
    void operator()(std::string_view name, T& value);

protected:
    ~Fields() = default;
    virtual void Visit(std::string_view name, void* value, const Codec& codec) = 0;
};

/// A field named once for templates and for scripts alike. A class lists such fields in a tuple,
/// which its `Declare` hands to `DeclareAll` and its binding to the binder.
template <auto member>
struct StoredField {
    static constexpr auto pointer = member;
    const char* name;
};

template <class T, class... Stored>
void DeclareAll(Fields& fields, T& object, const std::tuple<Stored...>& stored) {
    std::apply([&](const auto&... field) { (fields(field.name, object.*field.pointer), ...); },
               stored);
}

/// Something with a `Declare`, whatever its class.
class Record {
public:
    template <class T>
    requires requires(T& record, Fields& fields) { record.Declare(fields); }
    Record(T& record)
        : address(&record), declare([](void* p, Fields& f) { static_cast<T*>(p)->Declare(f); }) {}

    /// Sets the fields that `json` names. A key that names no field, `ignoredKey` apart, is a
    /// fault.
    void Read(const JsonValue& json, ReadContext& context, std::string_view ignoredKey = {}) const;

    /// `target` is of the same class. References to objects in `copies` lead to their copies.
    void CopyTo(Record target, const CopyMap& copies) const;

private:
    void* address;
    void (*declare)(void*, Fields&);
};

void ReadValue(const JsonValue& json, bool& value);
void ReadValue(const JsonValue& json, int& value);
void ReadValue(const JsonValue& json, std::int64_t& value);
void ReadValue(const JsonValue& json, float& value);
void ReadValue(const JsonValue& json, double& value);
void ReadValue(const JsonValue& json, std::string& value);
void ReadValue(const JsonValue& json, Vector2& value);
void ReadValue(const JsonValue& json, Vector3& value);
void ReadValue(const JsonValue& json, Vector4& value);
void ReadValue(const JsonValue& json, Quaternion& value); ///< Three Euler angles.
void ReadValue(const JsonValue& json, Color& value);      ///< "#RRGGBBAA" or four numbers.
void ReadValue(const JsonValue& json, Rect& value);       ///< x, y, width, height.

/// The value of the member that `json` names.
int ReadEnum(const JsonValue& json, std::span<const EnumMember> members);

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool isMadeFrom = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isMadeFrom<Template<Args...>, Template> = true;
} // namespace detail

template <class T>
void ReadField(const JsonValue& json, T& value, ReadContext& context) {
    if constexpr (requires { ReadValue(json, value); }) {
        ReadValue(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(json, EnumMembers<T>()));
    } else if constexpr (detail::isMadeFrom<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = json.IsNull()
                    ? nullptr
                    : context.Resolve(json, WantedType::Of<Target>()).template As<Target>();
    } else if constexpr (detail::isMadeFrom<T, std::vector>) {
        value.clear();
        for (const JsonValue& item : json.Items()) ReadField(item, value.emplace_back(), context);
    } else if constexpr (detail::isMadeFrom<T, std::optional>) {
        ReadField(json, value.emplace(), context);
    } else {
        Record(value).Read(json, context);
    }
}

template <class T>
void CopyField(T& from, T& to, const CopyMap& copies) {
    if constexpr (detail::isMadeFrom<T, Ref>) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from : T(*static_cast<decltype(from.Get())>(copy->second));
    } else if constexpr (detail::isMadeFrom<T, std::vector>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], copies);
    } else if constexpr (detail::isMadeFrom<T, std::optional>) {
        from ? CopyField(*from, to.emplace(), copies) : to.reset();
    } else if constexpr (requires(Fields & fields) { from.Declare(fields); }) {
        Record(from).CopyTo(to, copies);
    } else {
        to = from;
    }
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    static constexpr Codec codec{[](const JsonValue& json, void* field, ReadContext& context) {
                                     ReadField(json, *static_cast<T*>(field), context);
                                 },
                                 [](void* from, void* to, const CopyMap& copies) {
                                     CopyField(*static_cast<T*>(from), *static_cast<T*>(to),
                                               copies);
                                 }};
    Visit(name, &value, codec);
}

} // namespace tarnwick
