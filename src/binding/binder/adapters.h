/*
 * Reads a callable's signature at compile time and makes from it a plain function over a
 * lua_State, which an Overload holds together with its parameters and results. InvocationOf finds
 * the signature, and Thunk and overloadOf build on it. The other templates first give fields,
 * constructors and members of a single instance the shape of ordinary functions, so that all of
 * them can take that same path.
 */
#pragma once

#include "binding/binder/script_api.h"
#include "binding/runtime/lua_table.h"

/// Turns functions, member functions, lambdas and fields into overloads.
namespace tarnwick::detail {

// These are declared without a body, because only decltype uses them: the result is a pointer that
// carries the signature as a type.
template <class Result, class... Parameters>
Invocation<Result, Parameters...>* InvocationOf(Result (*)(Parameters...));

// The instance becomes the first parameter, so int (C::*)(float) is treated like int (*)(C&,
// float).
template <class Result, class Class, class... Parameters>
Invocation<Result, Class&, Parameters...>* InvocationOf(Result (Class::*)(Parameters...));

template <class Result, class Class, class... Parameters>
Invocation<Result, Class&, Parameters...>* InvocationOf(Result (Class::*)(Parameters...) const);

// The plus turns a lambda without captures into a function pointer. One with captures has no such
// conversion and matches nothing here.
template <class Lambda>
requires std::is_class_v<Lambda>
auto InvocationOf(Lambda lambda) -> decltype(InvocationOf(+lambda));

template <auto function>
using InvocationFor = std::remove_pointer_t<decltype(InvocationOf(function))>;

// The callable is part of the template, so each one has its own Thunk and nothing needs to be
// looked up at run time.
template <auto function>
int Thunk(lua_State* lua) {
    return InvocationFor<function>::Run(lua, function);
}

template <auto function>
inline constexpr Overload overloadOf{Thunk<function>, InvocationFor<function>::parameters,
                                     InvocationFor<function>::results};

template <auto method, class Result, class Class, class... Parameters>
Result CallOnInstance(Parameters... arguments) {
    return (Class::Instance().*method)(std::forward<Parameters>(arguments)...);
}

// The pointer is there only to deduce the types from; it is null and never read.
template <auto method, class Result, class Class, class... Parameters>
constexpr auto BindToInstance(Invocation<Result, Class&, Parameters...>*) {
    return &CallOnInstance<method, Result, Class, Parameters...>;
}

/// A member function becomes one of its class's `Instance()`. Other functions stay as they are.
template <auto function>
constexpr auto AsStatic() {
    if constexpr (std::is_member_function_pointer_v<decltype(function)>) {
        return BindToInstance<function>(static_cast<InvocationFor<function>*>(nullptr));
    } else {
        return function;
    }
}

template <auto field, class = decltype(field)>
struct FieldAccess;

// For an inherited field, Class is the base that declares it, and the static forms then use that
// base's Instance().
template <auto field, class Type, class Class>
struct FieldAccess<field, Type Class::*> {
    static const Type& Get(Class& self) { return self.*field; }
    static void Set(Class& self, Type value) { self.*field = std::move(value); }
    static const Type& GetStatic() { return Get(Class::Instance()); }
    static void SetStatic(Type value) { Set(Class::Instance(), std::move(value)); }
};

// A pointer to a plain variable has no instance, hence only the static pair.
template <auto variable, class Type>
struct FieldAccess<variable, Type*> {
    static const Type& GetStatic() { return *variable; }
    static void SetStatic(Type value) { *variable = std::move(value); }
};

/// The setters of a handle that may not be cleared.
template <auto field, class = decltype(field)>
struct NonNilFieldAccess;

// The parameter type alone sets these apart from the setters of FieldAccess. Reading does not
// differ, so there is no getter.
template <auto field, class Type, class Class>
struct NonNilFieldAccess<field, Type Class::*> {
    static void Set(Class& self, NonNil<Type> value) { self.*field = std::move(value.value); }
    static void SetStatic(NonNil<Type> value) { Set(Class::Instance(), std::move(value)); }
};

template <auto variable, class Type>
struct NonNilFieldAccess<variable, Type*> {
    static void SetStatic(NonNil<Type> value) { *variable = std::move(value.value); }
};

// The parameters are spelled out by the caller, not deduced, so forward moves those taken by value
// and passes lvalue references on unchanged.
template <class T, class... Parameters>
std::shared_ptr<T> Construct(Parameters... arguments) {
    return std::make_shared<T>(std::forward<Parameters>(arguments)...);
}

template <class T>
T& InstanceOf() {
    return T::Instance();
}

} // namespace tarnwick::detail
