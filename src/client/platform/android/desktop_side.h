#pragma once

#include "engine/android/android.h"

namespace tarnwick {

/// Stands in for the Android side on a desktop. Its SDK logs a local account in and hands out a
/// push token. Any other call is logged, by name alone, and gives an empty result.
class DesktopSide : public AndroidSide {
public:
    AndroidHandle FindClass(const std::string& name) override;

protected:
    /// Every call of every class and object comes here.
    virtual void Answer(const std::string& method, const AndroidArgs& args, AndroidValue& result);

private:
    class Handle;

    void RunCommand(const std::string& cmd);
    void Reply(const std::string& cmd, const std::string& data);

    std::string receiverMethod;
    std::string receiverObject;
};

} // namespace tarnwick
