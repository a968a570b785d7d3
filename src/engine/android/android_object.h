#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tarnwick {

/// What crosses to the Android side and back. Nothing stands for `void`, and a null text is "".
using AndroidValue = std::variant<std::monostate, bool, int, float, std::string>;
using AndroidArgs = std::vector<AndroidValue>;

/// A class or an object on the Android side. An exception over there is thrown here as an `Error`,
/// as is a member that does not exist. Only the main thread calls it.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    /// The types of the arguments and of `Result` choose the method.
    template <class Result = void>
    Result Call(const std::string& method, const AndroidArgs& args = {}) {
        return CallAs<Result>(Receiver::Instance, method, args);
    }

    template <class Result = void>
    Result CallStatic(const std::string& method, const AndroidArgs& args = {}) {
        return CallAs<Result>(Receiver::Class, method, args);
    }

    /// The object in a public field, static or not. Throws when it holds none.
    virtual std::shared_ptr<AndroidObject> Field(const std::string& name) = 0;

protected:
    enum class Receiver { Instance, Class };

    /// `result` comes in as an empty value of the type that is asked for.
    virtual void Invoke(Receiver receiver, const std::string& method, const AndroidArgs& args,
                        AndroidValue& result) = 0;

private:
    template <class Result>
    Result CallAs(Receiver receiver, const std::string& method, const AndroidArgs& args) {
        AndroidValue result;
        if constexpr (!std::is_void_v<Result>) result = Result{};
        Invoke(receiver, method, args, result);
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
    }
};

using AndroidHandle = std::shared_ptr<AndroidObject>;

} // namespace tarnwick
