#include "binding/runtime/native_object.h"

namespace tarnwick {

bool Upcast(const std::type_info& from, const std::type_info& to, void*& address) {
    // This is how the C++ runtime matches a thrown object to a handler. It knows every base of
    // every class, so interfaces need no declaring.
    return to.__do_catch(&from, &address, 1);
}

} // namespace tarnwick
