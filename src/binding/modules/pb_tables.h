#pragma once

#include "binding/convert/stack.h"

namespace google::protobuf {
class Message;
}

namespace tarnwick {

/// Fills an empty message from a script's table. An error names the path of the field at fault.
void ReadMessage(Slot table, google::protobuf::Message& message);

void PushMessage(lua_State* lua, const google::protobuf::Message& message);

} // namespace tarnwick
