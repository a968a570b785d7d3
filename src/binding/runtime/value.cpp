/*
 * A `Value` keeps one alternative of its variant, and empty handles given to its constructors
 * become nil. The plain accessors test the kind and end in `Refuse` when it is wrong, which builds
 * the message from `KindName`. `Is` and `As` rest on `Find` instead, which takes the address and
 * real type of an engine or native object and lets `Upcast` move it to the class asked for. `Call`
 * hides whether a script function or a native callback is behind the value.
 */
#include "binding/runtime/value.h"

#include <ostream>

#include <fmt/format.h>

#include "base/error.h"
#include "base/type_name.h"
#include "binding/runtime/lua_table.h"

namespace tarnwick {

using std::get_if;
using std::holds_alternative;

// The result refers into `args` or to one shared nil, so it must not outlive the array or a change
// to it.
const Value& ArgAt(const Args& args, std::size_t index) {
    static const Value nil;
    return index < args.size() ? args[index] : nil;
}

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The parameter is already a copy or a moved value, so assigning a value to itself, or one that
// its own array holds, works. The old contents go away with `other`, after the new ones are in
// place.
Value& Value::operator=(Value other) noexcept {
    storage.swap(other.storage);
    return *this;
}

// A null pointer leaves the value nil, unlike an empty text, which is stored as a string.
Value::Value(const char* text) {
    if (text) storage.emplace<std::string>(text);
}

Value::Value(std::string_view text) : storage(std::string(text)) {}
Value::Value(std::string text) : storage(std::move(text)) {}
Value::Value(Args elements) : storage(std::move(elements)) {}
Value::Value(Object& object) : storage(Ref<Object>(object)) {}

Value::Value(LuaReference reference) {
    if (reference) storage = std::move(reference);
}

Value::Value(NativeObject object) {
    if (object.whole) storage = std::move(object);
}

void Value::SetBool(bool flag) {
    storage = flag;
}

void Value::SetInteger(std::int64_t number) {
    storage = number;
}

void Value::SetDouble(double number) {
    storage = number;
}

void Value::SetObject(Ref<Object> object) {
    // This asks for an identity, not for life: a reference to a destroyed object still has one and
    // is kept, so that `KindName` can report it as destroyed instead of as nil.
    if (object.Identity()) storage = std::move(object);
}

void Value::SetCallback(Callback callback) {
    // Copies of the value share this one callback with its captured state, and compare equal
    // because they hold the same pointer.
    storage = std::make_shared<Callback>(std::move(callback));
}

bool Value::IsNil() const {
    return holds_alternative<std::monostate>(storage);
}

bool Value::IsBool() const {
    return holds_alternative<bool>(storage);
}

bool Value::IsNumber() const {
    return holds_alternative<std::int64_t>(storage) || holds_alternative<double>(storage);
}

bool Value::IsString() const {
    return holds_alternative<std::string>(storage);
}

// A native `Args` array is not a table here, so `AsTable` refuses it; `AsArgs` takes both.
bool Value::IsTable() const {
    const auto* reference = get_if<LuaReference>(&storage);
    return reference && reference->IsTable();
}

bool Value::IsCallable() const {
    const auto* reference = get_if<LuaReference>(&storage);
    return reference ? reference->IsFunction()
                     : holds_alternative<std::shared_ptr<Callback>>(storage);
}

bool Value::AsBool() const {
    if (!IsBool()) Refuse("boolean");
    return std::get<bool>(storage);
}

int Value::AsInt() const {
    const std::int64_t number = AsInt64();
    // 3.9 gives 3 and -3.9 gives -3, while 3000000000 passes `AsInt64` and is refused here where
    // `int` has 32 bits.
    if (!std::in_range<int>(number)) throw Error("{} is out of range", number);
    return static_cast<int>(number);
}

std::int64_t Value::AsInt64() const {
    // Integers skip the way through `double`, which would round those beyond 2^53.
    if (const auto* integer = get_if<std::int64_t>(&storage)) return *integer;
    const double number = AsDouble();
    // The upper bound is excluded because 2^63 is an exact double but one more than the largest
    // `std::int64_t`. Written as a negated test, it also refuses NaN, for which both comparisons
    // are false. Casting either would be undefined.
    if (!(number >= -0x1p63 && number < 0x1p63)) throw Error("{} is out of range", number);
    return static_cast<std::int64_t>(number);
}

float Value::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Value::AsDouble() const {
    if (const auto* number = get_if<double>(&storage)) return *number;
    if (!IsNumber()) Refuse("number");
    return static_cast<double>(std::get<std::int64_t>(storage));
}

// The reference points into this value and ends with it or with its next assignment. Numbers are
// not turned into text.
const std::string& Value::AsString() const {
    if (!IsString()) Refuse("string");
    return std::get<std::string>(storage);
}

LuaTable Value::AsTable() const {
    if (!IsTable()) Refuse("table");
    return LuaTable(std::get<LuaReference>(storage));
}

Args Value::AsArgs() const {
    if (const auto* elements = get_if<Args>(&storage)) return *elements;
    // Kinds other than nil, an array or a script table fail in `AsTable`, with "table expected".
    return IsNil() ? Args() : AsTable().As<Args>();
}

std::function<void()> Value::AsAction() const {
    if (IsNil()) return nullptr;
    if (!IsCallable()) Refuse("function");
    // The action holds its own copy, so it still works after this value has changed or gone.
    // Results are dropped.
    return [callable = *this] { callable.Call(); };
}

Args Value::Call(const Args& args) const {
    if (!IsCallable()) Refuse("function");
    if (const auto* script = get_if<LuaReference>(&storage))
        return LuaFunction(*script).Apply(args);
    // A copy, since the callback may overwrite this value.
    const auto callback = std::get<std::shared_ptr<Callback>>(storage);
    return (*callback)(args);
}

std::string Value::ToText() const {
    if (IsNil()) return {};
    if (IsString()) return AsString();
    if (IsBool()) return AsBool() ? "true" : "false";
    if (const auto* integer = get_if<std::int64_t>(&storage)) return std::to_string(*integer);
    // Fourteen digits are Lua's usual number format: 3.0 reads "3", and a third reads
    // "0.33333333333333".
    if (IsNumber()) return fmt::format("{:.14g}", AsDouble());
    if (Is<Object>()) return As<Object>().Name();
    return KindName();
}

bool Value::operator==(const Value& other) const {
    // An integer and a double compare as doubles, so 1 equals 1.0, also inside arrays. Two
    // integers skip this and compare exactly.
    if (IsNumber() && other.IsNumber() && storage.index() != other.storage.index()) {
        return AsDouble() == other.AsDouble();
    }
    return storage == other.storage;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    // The quotes tell the text "nil" from nil itself.
    if (value.IsString()) return out << '"' << value.AsString() << '"';
    return out << (value.IsNil() ? "nil" : value.ToText());
}

void* Value::Find(const std::type_info& type) const {
    void* address = nullptr;
    const std::type_info* actual = nullptr;
    if (const auto* object = get_if<Ref<Object>>(&storage); object && *object) {
        // `Upcast` needs the address of the whole object to go with its real type, and the cast to
        // `void*` gives that. A destroyed object fails the test above, leaves `actual` null and so
        // is found as no class at all.
        address = dynamic_cast<void*>(object->Get());
        actual = object->Identity()->type;
    } else if (const auto* native = get_if<NativeObject>(&storage)) {
        address = native->whole.get();
        actual = native->type;
    }
    return actual && Upcast(*actual, type, address) ? address : nullptr;
}

std::string Value::KindName() const {
    if (const auto* object = get_if<Ref<Object>>(&storage)) {
        return (*object ? "" : "a destroyed ") + TypeName(*object->Identity()->type);
    }
    if (const auto* native = get_if<NativeObject>(&storage)) return TypeName(*native->type);
    if (const auto* reference = get_if<LuaReference>(&storage)) return reference->LuaTypeName();
    if (IsBool()) return "boolean";
    if (IsNumber()) return "number";
    if (IsString()) return "string";
    // Script functions have returned above as references, so only a native callback gets here.
    // What then remains besides nil is an `Args`.
    if (IsCallable()) return "function";
    return IsNil() ? "nil" : "array";
}

void Value::Refuse(std::string_view expected) const {
    // `AsInt` on a text, for example, ends here as "number expected, got string".
    throw Error("{} expected, got {}", expected, KindName());
}

void Value::Refuse(const std::type_info& expected) const {
    Refuse(TypeName(expected));
}

} // namespace tarnwick
