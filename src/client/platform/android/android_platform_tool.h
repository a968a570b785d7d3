#pragma once

#include "base/single.h"
#include "base/text.h"
#include "engine/android/android_object.h"

namespace tarnwick {

/// Calls Android classes, and the objects in their fields, through a cache of handles. An object is
/// kept under "className.objName", and that key serves as a `className` to go on from.
///
/// Where the class does not exist a call does nothing, and gives 0, false or "".
class AndroidPlatformTool : public Single<AndroidPlatformTool> {
public:
    using Name = const std::string&;

    AndroidHandle FindClass(Name className);
    AndroidHandle FindStaticObject(Name className, Name objName);
    AndroidHandle FindObject(Name className, Name objName);

    template <class Result = void>
    Result ClassCallStatic(Name className, Name methodName, const AndroidArgs& args = {}) {
        const AndroidHandle target = FindClass(className);
        return target ? target->CallStatic<Result>(methodName, args) : Result();
    }

    template <class Result = void>
    Result StaticObjectCallStatic(Name className, Name objName, Name methodName,
                                  const AndroidArgs& args = {}) {
        const AndroidHandle target = FindStaticObject(className, objName);
        return target ? target->CallStatic<Result>(methodName, args) : Result();
    }

    template <class Result = void>
    Result StaticObjectCall(Name className, Name objName, Name methodName,
                            const AndroidArgs& args = {}) {
        const AndroidHandle target = FindStaticObject(className, objName);
        return target ? target->Call<Result>(methodName, args) : Result();
    }

    template <class Result = void>
    Result ObjectCall(Name className, Name objName, Name methodName, const AndroidArgs& args = {}) {
        LogObjectCall(className, objName, methodName);
        const AndroidHandle target = FindObject(className, objName);
        return target ? target->Call<Result>(methodName, args) : Result();
    }

    void Clear() { handles.clear(); }

    // Where the SDK object is.
    std::string curCallClass;
    std::string curCallObject;

private:
    static void LogObjectCall(Name className, Name objName, Name methodName);
    AndroidHandle FindField(Name className, Name objName);

    StringMap<AndroidHandle> handles;
};

} // namespace tarnwick
