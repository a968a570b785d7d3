/*
 * Finds classes and the objects in their fields, and keeps both kinds of handle in one map, so
 * that a later lookup is answered from there until Clear.
 */
#include "client/platform/android/android_platform_tool.h"

#include "base/log.h"
#include "engine/android/android.h"

namespace tarnwick {

AndroidHandle AndroidPlatformTool::FindClass(Name className) {
    AndroidHandle& handle = handles[className];
    // A null result counts as not found, so a missing class is looked up again on the next call.
    if (!handle) handle = Android::Instance().FindClass(className);
    Log::Info(className);
    return handle;
}

AndroidHandle AndroidPlatformTool::FindStaticObject(Name className, Name objName) {
    const AndroidHandle handle = FindField(className, objName);
    Log::Info("{}.{}", className, objName);
    return handle;
}

AndroidHandle AndroidPlatformTool::FindObject(Name className, Name objName) {
    const AndroidHandle handle = FindField(className, objName);
    Log::Info("{}.{} {}", className, objName, static_cast<void*>(handle.get()));
    return handle;
}

AndroidHandle AndroidPlatformTool::FindField(Name className, Name objName) {
    // The reference is held while FindClass may insert into the same map, so StringMap must keep
    // references valid as it grows.
    AndroidHandle& handle = handles[className + '.' + objName];
    if (handle) return handle;
    const AndroidHandle holder = FindClass(className);
    return handle = holder ? holder->Field(objName) : nullptr;
}

void AndroidPlatformTool::LogObjectCall(Name className, Name objName, Name methodName) {
    Log::Info("javacall:{}.{}.{}", className, objName, methodName);
}

} // namespace tarnwick
